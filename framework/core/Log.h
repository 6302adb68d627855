// The game's log: one line per message on standard error, with a level, and an optional
// in-memory sink that tests (and the developer overlay) read. Messages often carry text from
// outside (file names, addresses, arguments), so every line is escaped before anyone sees it:
// one message is always one line and can never drive the terminal.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view message);

// `text` with every control character (C0, DEL and the C1 range) and every byte that is not
// part of valid UTF-8 written as a visible escape (\n, \t, \x1b, \u009b), so the result holds
// no line break and nothing a terminal would act on. Printable text is kept as it is.
std::string escape(std::string_view text);

inline void debug(std::string_view m) { write(Level::Debug, m); }
inline void info(std::string_view m) { write(Level::Info, m); }
inline void warn(std::string_view m) { write(Level::Warning, m); }
inline void error(std::string_view m) { write(Level::Error, m); }

// Lowest level written to standard error (default Info; PREFIX_LOG=debug lowers it, PREFIX
// being the application's environment prefix).
void set_stderr_level(Level level);
// Takes the level from PREFIX_LOG again (when the application's identity is set).
void level_from_environment();

// A listener sees every line, whatever the stderr level. Returns an id for remove_listener.
using Listener = std::function<void(Level, std::string_view)>;
int add_listener(Listener listener);
void remove_listener(int id);

// Captures the log lines written while it lives; tests use it to check what was logged.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace fw::log

// The per-user data directory, where the records, settings and screenshots are kept:
// `--data-dir DIR` first, then RAMEN_COUNTER_DATA_DIR, then the XDG data home
// (~/.local/share/ramen-counter/). Also the few file operations the game needs there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class UserData {
 public:
  // Where the choice came from, for the log and the tests.
  enum class Source { Flag, Environment, Xdg, Home };

  struct Choice {
    std::filesystem::path dir;
    Source source = Source::Home;
  };

  // Picks the directory: the flag's value, else the environment's, else XDG_DATA_HOME (when
  // absolute), else HOME/.local/share — each with "ramen-counter" added for the last two.
  static Choice choose(const std::optional<std::string>& flag, const char* env_dir, const char* xdg_data_home,
                       const char* home);
  // The same from the real environment.
  static Choice choose(const std::optional<std::string>& flag);

  // The directory in use (chosen once at start-up by the composition root).
  static const std::filesystem::path& dir();
  // Sets the directory in use and creates it when missing. False when it cannot be created.
  static bool set_dir(std::filesystem::path dir);

  // The regular files of `folder` (names only, sorted), or nothing when it cannot be opened.
  static std::optional<std::vector<std::string>> list_files(const std::filesystem::path& folder);
  // Entries of `folder`: files and sub-folders (names only, sorted, folders marked by a
  // trailing '/'), or nothing when it cannot be opened.
  static std::optional<std::vector<std::string>> list_entries(const std::filesystem::path& folder);
  // Deletes one file for good. False (and logged) when it cannot.
  static bool delete_file(const std::filesystem::path& file);
};

}  // namespace fw

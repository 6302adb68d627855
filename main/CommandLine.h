// The command line of `ramen-counter`. Parsing never exits or prints by itself: it returns
// what was asked, or an error message, and the executable turns that into output and an exit
// code (2 for a bad argument).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct CommandLine {
  enum class Action { Run, Help, Version, Error };

  Action action = Action::Run;
  std::string error;                      // set when action is Error
  std::optional<bool> fullscreen;         // --fullscreen / --windowed; unset = the settings decide
  std::optional<std::string> data_dir;    // --data-dir DIR
  bool developer = false;                 // --developer
  std::optional<std::string> scene;       // --scene ID
  std::optional<std::string> difficulty;  // --difficulty KEY (game/Difficulties.h): a fresh play-through
  std::uint64_t frames = 0;               // --frames N; 0 = run until quit
  std::uint64_t screenshot_frame = 0;     // --screenshot-at N FILE
  std::optional<std::string> screenshot_file;

  static CommandLine parse(const std::vector<std::string>& args);
  static CommandLine parse(int argc, const char* const* argv);
  static std::string usage(const std::string& program);

  static constexpr int kBadArgument = 2;
};

}  // namespace game

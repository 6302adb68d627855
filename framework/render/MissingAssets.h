// MissingAssets: the one place that reports an image, font or sound the game asked for and
// the build did not provide. Each path is logged once, with the file that was looked for, so
// a broken resource shows up in the log without flooding it every frame.
#pragma once

#include <string>
#include <vector>

namespace fw {

class MissingAssets {
 public:
  // Logs "missing <kind> <path> (<file>)" the first time `path` is reported.
  static void report(const std::string& kind, const std::string& path);
  // Paths reported so far (the developer overlay and the tests read it).
  static std::vector<std::string> reported();
  static void forget();
};

}  // namespace fw

// Where the game's built resources live (the images, sounds and fonts the build puts in
// `res/`). Resource paths such as "assets/cursor.png" are relative to this root.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fw {

class Resources {
 public:
  // The root in use: PREFIX_RESOURCES when set (the identity's prefix), else `res/` beside the executable
  // (or one folder up), else `res/` in the working directory.
  static const std::filesystem::path& root();
  // Overrides the root (tests, the command line); an empty path returns to the search.
  static void set_root(std::filesystem::path root);
  // The file behind a resource path. Absolute paths are kept as they are.
  static std::filesystem::path resolve(std::string_view resource_path);
  static bool exists(std::string_view resource_path);
  // The folder holding the running executable.
  static std::filesystem::path executable_dir();
};

}  // namespace fw

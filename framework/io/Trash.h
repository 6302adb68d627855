// Moving a file to the desktop's trash (the freedesktop trash, through GIO), so a deleted
// save slot can still be fished back out by the player.
#pragma once

#include <filesystem>

namespace fw {

class Trash {
 public:
  // Moves `path` to the trash. The game only ever trashes its own files, so only a regular
  // file directly inside `folder` is accepted: a folder, a link, a device, a path with "." or
  // ".." in it or one outside `folder` is refused. False when refused, when the file is
  // missing or when the system has no trash there; the reason is logged.
  static bool move_to_trash(const std::filesystem::path& path, const std::filesystem::path& folder);
  // The same inside the data folder in use (UserData::dir()).
  static bool move_to_trash(const std::filesystem::path& path);
};

}  // namespace fw

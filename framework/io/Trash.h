// Moving a file to the desktop's trash (the freedesktop trash, through GIO), so a deleted
// save slot can still be fished back out by the player.
#pragma once

#include <filesystem>

namespace fw {

class Trash {
 public:
  // Moves the file at the absolute `path` to the trash. False when the file is missing, the
  // path is relative, or the system has no trash there; the reason is logged.
  static bool move_to_trash(const std::filesystem::path& path);
};

}  // namespace fw

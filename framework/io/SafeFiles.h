// The careful file operations behind records and screenshots. Whatever sits at a path the game
// writes (a link planted by someone else, a FIFO, a device, a folder) is never written through,
// never blocks the game and never takes a file outside the folder with it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fw::files {

// What a path names, without following a final symbolic link.
enum class Kind { Missing, Regular, Directory, Link, Fifo, Device, Socket, Error };

Kind kind_of(const std::string& path, int* error = nullptr);
// "a folder", "a symbolic link", "a FIFO", ... for messages.
const char* describe(Kind kind);

// Renames `path` to PATH.corrupt, or PATH.corrupt.1, .2, ... so that an earlier one is never
// replaced. Returns where it went, or "" with *error set.
std::string move_aside(const std::string& path, std::string* error);

// Opens a regular file for reading. A link is not followed and opening never blocks (a FIFO or
// a device is reported by its kind and not opened at all, or closed again when it appeared
// between the look and the open).
struct OpenedForRead {
  int fd = -1;                // >= 0 only when `kind` is Regular
  Kind kind = Kind::Missing;  // what is at the path
  int error = 0;              // errno when kind is Error
};
OpenedForRead open_regular(const std::string& path);

// What to do with something other than a regular file at the path being written.
enum class InTheWay {
  MoveAside,  // keep it aside (move_aside) and write the file in its place
  Refuse,     // leave it and fail
};

struct WriteResult {
  bool ok = false;
  // The new content has replaced the old (it may still be true when ok is false: the folder
  // could not be synced afterwards, so the change may not survive a power cut).
  bool replaced = false;
  // Something in the way could not be moved aside; writing there keeps failing until the
  // player moves it.
  bool blocked = false;
  std::string why;  // what went wrong, when !ok
};

// Writes `bytes` as the whole content of `path`: a fresh PATH.tmp (created so that it can be
// neither a link nor an existing file) is written and synced, renamed over PATH, and the folder
// synced. On failure nothing at PATH has changed unless `replaced` says so, and no temporary
// file is left behind. With `durable` false nothing is synced: the file still appears whole
// or not at all, but a power cut soon after may lose it (for files the game can do without,
// such as a save slot's picture, written while the player plays).
WriteResult write_atomically(const std::filesystem::path& path, std::string_view bytes, InTheWay policy,
                             bool durable = true);

}  // namespace fw::files

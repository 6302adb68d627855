// FileRevisions: the files the game rewrites while it runs (a save slot's picture, a
// screenshot). Whoever rewrites one counts a new revision of it; a cache that keeps what it
// read by path asks for the revision, and reads a file again once it has changed. Paths are
// compared as given (the game names such files by their absolute path).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw::file_revisions {

// `file` was written again.
void bump(const std::string& file);
// How often `file` has been written again this run; 0 for never.
std::uint64_t of(std::string_view file);
// A count that grows with every bump, so a cache can tell cheaply that nothing changed.
std::uint64_t epoch();
// The files bumped after `since` (an earlier epoch), each once.
std::vector<std::string> changed_since(std::uint64_t since);

}  // namespace fw::file_revisions

#include "framework/io/FileRevisions.h"

#include <map>

namespace fw::file_revisions {

namespace {

struct Revision {
  std::uint64_t count = 0;
  std::uint64_t at = 0;  // the epoch of its last bump
};

// Ordered by name; a game rewrites a handful of files, so the table stays small.
std::map<std::string, Revision, std::less<>>& table() {
  static std::map<std::string, Revision, std::less<>> revisions;
  return revisions;
}
std::uint64_t g_epoch = 0;

}  // namespace

void bump(const std::string& file) {
  Revision& r = table()[file];
  ++r.count;
  r.at = ++g_epoch;
}

std::uint64_t of(std::string_view file) {
  const auto& t = table();
  const auto it = t.find(file);
  return it == t.end() ? 0 : it->second.count;
}

std::uint64_t epoch() { return g_epoch; }

std::vector<std::string> changed_since(std::uint64_t since) {
  std::vector<std::string> out;
  for (const auto& [file, r] : table())
    if (r.at > since) out.push_back(file);
  return out;
}

}  // namespace fw::file_revisions

/*
 * Logs a missing asset path on its first report and remembers it in a process-wide sorted set
 * until forgotten.
 */
#include "framework/render/MissingAssets.h"

#include <set>

#include "framework/core/Log.h"
#include "framework/io/Resources.h"

namespace fw {

namespace {
std::set<std::string>& seen() {
  static std::set<std::string> s;
  return s;
}
}  // namespace

void MissingAssets::report(const std::string& kind, const std::string& path) {
  // The path alone is the key: the same path under another kind is not logged again.
  if (!seen().insert(path).second) return;
  log::error("missing " + kind + " " + path + " (looked for " + Resources::resolve(path).string() +
             "); showing a stand-in");
}

std::vector<std::string> MissingAssets::reported() { return {seen().begin(), seen().end()}; }

void MissingAssets::forget() { seen().clear(); }

}  // namespace fw

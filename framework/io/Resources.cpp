/*
 * Turns resource paths into file paths under one root folder. The root lives in a single static
 * optional: the first call to root() fills it by searching, and set_root() replaces or clears it.
 * Later changes to the environment or the working directory therefore go unnoticed until
 * set_root() is given an empty path.
 */
#include "framework/io/Resources.h"

#include <optional>

#include "framework/core/AppIdentity.h"

namespace fw {

namespace {
std::optional<std::filesystem::path>& override_root() {
  static std::optional<std::filesystem::path> root;
  return root;
}

std::filesystem::path search_root() {
  if (const char* env = app_identity().env("RESOURCES"); env && *env) return env;
  std::error_code ec;
  const std::filesystem::path exe = Resources::executable_dir();
  // For an executable in /opt/game/bin this tries /opt/game/bin/res, then /opt/game/res. An empty
  // exe would turn both into the relative path "res", hence the check.
  for (const auto& candidate : {exe / "res", exe.parent_path() / "res"})
    if (!exe.empty() && std::filesystem::is_directory(candidate, ec)) return candidate;
  return std::filesystem::current_path(ec) / "res";
}
}  // namespace

const std::filesystem::path& Resources::root() {
  if (!override_root()) override_root() = search_root();
  return *override_root();
}

void Resources::set_root(std::filesystem::path root) {
  if (root.empty())
    override_root().reset();
  else
    override_root() = std::move(root);
}

std::filesystem::path Resources::resolve(std::string_view resource_path) {
  std::filesystem::path p(resource_path);
  if (p.is_absolute()) return p;
  return root() / p;
}

bool Resources::exists(std::string_view resource_path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(resolve(resource_path), ec);
}

std::filesystem::path Resources::executable_dir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : exe.parent_path();
}

}  // namespace fw

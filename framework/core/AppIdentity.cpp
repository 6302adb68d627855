/*
 * Keeps the one identity of the process in a function-local static, built with defaults on first
 * use, and builds environment variable names from its prefix.
 */
#include "framework/core/AppIdentity.h"

#include <cstdlib>
#include <utility>

#include "framework/core/Log.h"

namespace fw {

namespace {
AppIdentity& current() {
  static AppIdentity identity;
  return identity;
}
}  // namespace

std::string AppIdentity::env_name(std::string_view suffix) const {
  std::string name = env_prefix;
  name += '_';
  name += suffix;
  return name;
}

const char* AppIdentity::env(std::string_view suffix) const { return std::getenv(env_name(suffix).c_str()); }

const AppIdentity& app_identity() { return current(); }

void set_app_identity(AppIdentity identity) {
  current() = std::move(identity);
  // Must follow the assignment, since the log finds its variable through app_identity().
  log::level_from_environment();
}

}  // namespace fw

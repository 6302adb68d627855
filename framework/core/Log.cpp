#include "framework/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace fw::log {
namespace {

struct State {
  Level stderr_level = Level::Info;
  std::map<int, Listener> listeners;
  int next_id = 1;
  bool in_listener = false;

  State() {
    if (const char* env = std::getenv("RAMEN_COUNTER_LOG")) {
      if (std::strcmp(env, "debug") == 0) stderr_level = Level::Debug;
      if (std::strcmp(env, "warning") == 0) stderr_level = Level::Warning;
      if (std::strcmp(env, "error") == 0) stderr_level = Level::Error;
    }
  }
};

State& state() {
  static State s;
  return s;
}

const char* level_name(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

}  // namespace

void write(Level level, std::string_view message) {
  State& s = state();
  if (level >= s.stderr_level) {
    std::fprintf(stderr, "[%s] %.*s\n", level_name(level), static_cast<int>(message.size()), message.data());
  }
  // A listener that logs must not recurse into itself.
  if (s.in_listener) return;
  s.in_listener = true;
  auto listeners = s.listeners;  // a listener may remove itself
  for (auto& [id, fn] : listeners) fn(level, message);
  s.in_listener = false;
}

void set_stderr_level(Level level) { state().stderr_level = level; }

int add_listener(Listener listener) {
  State& s = state();
  const int id = s.next_id++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void remove_listener(int id) { state().listeners.erase(id); }

Capture::Capture() {
  id_ = add_listener([this](Level, std::string_view m) { lines_.emplace_back(m); });
}

Capture::~Capture() { remove_listener(id_); }

bool Capture::contains(std::string_view text) const {
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace fw::log

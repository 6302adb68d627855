/*
 * Sends each message through write, which escapes it if needed, prints it when its level reaches
 * the stderr threshold, then hands it to the listeners. The threshold and listeners sit in one
 * State, built on first use with the level taken from the environment. Capture is a listener that
 * stores the lines for as long as it lives. There is no locking around the shared state.
 */
#include "framework/core/Log.h"

#include "framework/core/Utf8.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "framework/core/AppIdentity.h"

namespace fw::log {
namespace {

struct State {
  Level stderr_level = Level::Info;
  std::map<int, Listener> listeners;
  int next_id = 1;
  bool in_listener = false;

  State() { stderr_level = env_level(); }

  // The level PREFIX_LOG asks for (debug, warning, error), else Info.
  static Level env_level() {
    if (const char* env = app_identity().env("LOG")) {
      if (std::strcmp(env, "debug") == 0) return Level::Debug;
      if (std::strcmp(env, "warning") == 0) return Level::Warning;
      if (std::strcmp(env, "error") == 0) return Level::Error;
    }
    return Level::Info;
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

// A cheap test that spares plain ASCII the copy. It also returns true for valid UTF-8 text, which
// escape then keeps as it is.
bool needs_escape(std::string_view text) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c >= 0x7F) return true;
  }
  return false;
}

}  // namespace

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  char buf[8];
  while (p < end) {
    const unsigned char c = *p;
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++p;
      continue;
    }
    switch (c) {
      case '\n':
        out += "\\n";
        ++p;
        continue;
      case '\r':
        out += "\\r";
        ++p;
        continue;
      case '\t':
        out += "\\t";
        ++p;
        continue;
      default: break;
    }
    if (c < 0x80) {  // the other C0 controls and DEL
      std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(c));
      out += buf;
      ++p;
      continue;
    }
    const size_t n = utf8::sequence_length(p, end);
    // Only one byte is consumed, so decoding picks up again at the very next byte.
    if (n == 0) {  // not UTF-8: the raw byte could start a C1 sequence on some terminals
      std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(c));
      out += buf;
      ++p;
    } else if (n == 2 && c == 0xC2 && p[1] < 0xA0) {  // U+0080..U+009F, the C1 controls
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(p[1]));
      out += buf;
      p += 2;
    } else {
      out.append(reinterpret_cast<const char*>(p), n);
      p += n;
    }
  }
  return out;
}

void write(Level level, std::string_view message) {
  State& s = state();
  std::string escaped;
  if (needs_escape(message)) {
    escaped = escape(message);
    message = escaped;
  }
  if (level >= s.stderr_level) {
    // The precision is needed because a string_view need not end in a null byte.
    std::fprintf(stderr, "[%s] %.*s\n", level_name(level), static_cast<int>(message.size()), message.data());
  }
  // A listener that logs must not recurse into itself.
  if (s.in_listener) return;
  s.in_listener = true;
  // Iterating a copy also means that a listener removed during delivery still gets this message,
  // and one added waits for the next.
  auto listeners = s.listeners;  // a listener may remove itself
  for (auto& [id, fn] : listeners) fn(level, message);
  s.in_listener = false;
}

void set_stderr_level(Level level) { state().stderr_level = level; }

void level_from_environment() { state().stderr_level = State::env_level(); }

int add_listener(Listener listener) {
  State& s = state();
  const int id = s.next_id++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void remove_listener(int id) { state().listeners.erase(id); }

Capture::Capture() {
  // The text is copied because the view may point at a buffer local to write. The lambda holds
  // this, so the object must stay at one address.
  id_ = add_listener([this](Level, std::string_view m) { lines_.emplace_back(m); });
}

Capture::~Capture() { remove_listener(id_); }

bool Capture::contains(std::string_view text) const {
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace fw::log

/*
 * Logs each notice, then passes it to the installed handler the first time its key appears.
 */
#include "framework/core/Notice.h"

#include <set>

#include "framework/core/Log.h"

namespace fw::notice {
namespace {

struct State {
  Handler handler;
  std::set<std::string, std::less<>> told;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

Handler set_handler(Handler handler) {
  Handler previous = std::move(state().handler);
  state().handler = std::move(handler);
  return previous;
}

bool tell_once(std::string_view key, std::string_view text) {
  State& s = state();
  log::warn(text);
  if (s.told.find(key) != s.told.end()) return false;
  // Recorded before the handler runs, so a handler that raises the same notice again does not call
  // itself endlessly.
  s.told.emplace(key);
  if (s.handler) s.handler(text);
  return true;
}

void forget_told() { state().told.clear(); }

}  // namespace fw::notice

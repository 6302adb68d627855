/*
 * Picks the call keys a playback step crosses and tells, by a key's address, whether its target
 * still lives.
 */
#include "framework/scene/Animation.h"

namespace fw {

namespace {
// Frame times are sums of 1/60: a key at 0.5 s must be met after 30 frames, not 31.
constexpr double kEps = 1e-9;
}  // namespace

// The pointers lead into `calls_`, so adding a call key can invalidate them.
std::vector<const std::function<void()>*> Animation::calls_between(double from, double to,
                                                                   bool include_from) const {
  std::vector<const std::function<void()>*> out;
  if (to >= from) {
    for (const auto& c : calls_) {
      // A step ending at 0.5 takes a key there; the next fails `0.5 > 0.5 + kEps`, so it isn't met
      // twice.
      const bool after_from = include_from ? c.time >= from - kEps : c.time > from + kEps;
      if (after_from && c.time <= to + kEps) out.push_back(&c.fn);
    }
  } else {
    // `calls_` is kept in ascending time, so going backward meets the latest key first.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
      const bool before_from = include_from ? it->time <= from + kEps : it->time < from - kEps;
      if (before_from && it->time >= to - kEps) out.push_back(&it->fn);
    }
  }
  return out;
}

bool Animation::call_target_alive(const std::function<void()>* fn) const {
  for (const auto& c : calls_)
    if (&c.fn == fn) return !c.has_target || !c.target.expired();
  // A pointer matching no key counts as dead.
  return false;
}

}  // namespace fw

/*
 * Ages a list of timed items each frame. Past its delay, an item calls its function once or feeds
 * its setter a fraction up to 1. Done items stay listed until none is pending, when tick empties
 * the list and raises the signal.
 */
#include "framework/scene/Tween.h"

#include <algorithm>

namespace fw {

void Tween::callback(std::function<void()> fn, double delay) {
  Item item;
  item.call = std::move(fn);
  item.delay = delay;
  items_.push_back(std::move(item));
}

void Tween::remove_all() {
  items_.clear();
  active_ = false;
}

std::size_t Tween::pending() const {
  return static_cast<std::size_t>(
      std::count_if(items_.begin(), items_.end(), [](const Item& i) { return !i.done; }));
}

void Tween::tick(double dt) {
  if (!active_) return;
  // Index loop: a setter or callback may add interpolations.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].done) continue;
    items_[i].elapsed += dt;
    if (items_[i].elapsed < items_[i].delay - 1e-9) continue;
    if (items_[i].has_target && items_[i].target.expired()) {
      items_[i].done = true;
      continue;
    }
    // Delay 0.5, duration 2 and elapsed 1.5 give run 1.0 and u 0.5.
    const double run = items_[i].elapsed - items_[i].delay;
    double u = items_[i].duration > 0 ? std::min(1.0, run / items_[i].duration) : 1.0;
    if (u > 1.0 - 1e-9) u = 1.0;  // sums of frame times fall just short of the end
    if (u >= 1.0) items_[i].done = true;
    if (items_[i].call) {
      // Call a copy: the function may add items, and a growing vector moves the stored one.
      auto fn = items_[i].call;
      items_[i].done = true;
      fn();
    } else if (items_[i].apply) {
      auto fn = items_[i].apply;
      fn(u);
    }
    if (!active_ || is_queued_for_deletion()) return;
  }
  if (pending() == 0 && active_) {
    active_ = false;
    // Cleared before the signal, so a handler can add items and start again.
    items_.clear();
    tween_all_completed.emit();
  }
}

}  // namespace fw

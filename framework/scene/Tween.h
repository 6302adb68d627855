// Tween: linear property animation. Each `interpolate` feeds a setter with values from `from`
// to `to` over `duration` seconds (after an optional delay); `tween_all_completed` is raised
// once every interpolation has reached its end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/Math.h"
#include "framework/scene/Node.h"

namespace fw {

class Tween : public Node {
 public:
  explicit Tween(std::string name = "Tween") : Node(std::move(name)) {}

  template <typename T>
  void interpolate(std::function<void(const T&)> setter, T from, T to, double duration, double delay = 0.0,
                   const Trackable* target = nullptr) {
    Item item;
    item.apply = [setter = std::move(setter), from, to](double u) { setter(fw::lerp(from, to, u)); };
    item.duration = duration;
    item.delay = delay;
    if (target) {
      item.has_target = true;
      item.target = target->life_token();
    }
    items_.push_back(std::move(item));
  }
  // Calls `fn` once `delay` seconds have passed.
  void callback(std::function<void()> fn, double delay);

  void start() { active_ = !items_.empty(); }
  // Stops without completing; the interpolations stay where they are.
  void stop_all() { active_ = false; }
  void resume_all() { active_ = !items_.empty(); }
  void remove_all();
  bool is_active() const { return active_; }
  std::size_t pending() const;

  Signal<> tween_all_completed;

  TickPhase tick_phase() const override { return TickPhase::Tweens; }
  void tick(double dt) override;

 private:
  struct Item {
    std::function<void(double)> apply;
    std::function<void()> call;
    double duration = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    bool done = false;
    bool has_target = false;
    std::weak_ptr<void> target;
  };
  std::vector<Item> items_;
  bool active_ = false;
};

}  // namespace fw

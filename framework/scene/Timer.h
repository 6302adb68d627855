// Timer: counts down `wait_time` seconds of scaled game time and raises `timeout`.
// One-shot or repeating; it can be paused on its own, and it stops with the tree's pause
// like any pausable node.
#pragma once

#include "framework/scene/Node.h"

namespace fw {

class Timer : public Node {
 public:
  explicit Timer(std::string name = "Timer", double wait_time = 1.0, bool one_shot = false)
      : Node(std::move(name)), wait_time_(wait_time), one_shot_(one_shot) {}

  // Starts (or restarts) the countdown; a positive `seconds` also becomes the wait time.
  void start(double seconds = -1.0);
  void stop();
  bool is_stopped() const { return stopped_; }
  double time_left() const { return stopped_ ? 0.0 : time_left_; }

  void set_wait_time(double seconds) { wait_time_ = seconds; }
  double wait_time() const { return wait_time_; }
  void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
  bool one_shot() const { return one_shot_; }
  // Starts by itself when it enters the tree.
  void set_autostart(bool autostart) { autostart_ = autostart; }
  // A paused timer keeps its time left.
  void set_paused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  Signal<> timeout;

  void ready() override;
  TickPhase tick_phase() const override { return TickPhase::Timers; }
  void tick(double dt) override;

 private:
  double wait_time_;
  double time_left_ = 0.0;
  bool one_shot_;
  bool autostart_ = false;
  bool paused_ = false;
  bool stopped_ = true;
};

}  // namespace fw

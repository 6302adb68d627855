#include "framework/scene/Timer.h"

namespace fw {

void Timer::start(double seconds) {
  if (seconds > 0) wait_time_ = seconds;
  time_left_ = wait_time_;
  stopped_ = false;
}

void Timer::stop() {
  stopped_ = true;
  time_left_ = 0.0;
}

void Timer::ready() {
  if (autostart_ && stopped_) start();
}

void Timer::tick(double dt) {
  if (stopped_ || paused_) return;
  time_left_ -= dt;
  if (time_left_ > 1e-9) return;  // sums of frame times fall just short of the end
  if (one_shot_) {
    stopped_ = true;
    time_left_ = 0.0;
  } else {
    // Carry the overshoot so a repeating timer keeps its rhythm; fire at most once a frame.
    time_left_ += wait_time_;
    if (time_left_ <= 0) time_left_ = wait_time_;
  }
  timeout.emit();
}

}  // namespace fw

// FramePacer: turns wall-clock time into a whole number of fixed 1/60 s game frames. After a
// stall it runs a few frames to catch up and drops the rest, so a long pause never turns into
// a burst of fast-forwarded game time.
#pragma once

namespace fw {

class FramePacer {
 public:
  explicit FramePacer(double step = 1.0 / 60.0, int max_catch_up = 4)
      : step_(step), max_catch_up_(max_catch_up) {}

  // Starts counting at `now`; the first frame is due at once.
  void reset(double now);
  // Number of frames to run at `now` (0 = not yet time), clamped to the catch-up limit.
  int frames_due(double now);
  // When the next frame is due.
  double next_deadline() const { return next_; }
  double step() const { return step_; }
  // Frames dropped so far because they came too late to catch up.
  long dropped() const { return dropped_; }

 private:
  double step_;
  int max_catch_up_;
  double next_ = 0.0;
  long dropped_ = 0;
};

}  // namespace fw

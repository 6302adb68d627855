#include "framework/app/FramePacer.h"

#include <cmath>

namespace fw {

void FramePacer::reset(double now) { next_ = now; }

int FramePacer::frames_due(double now) {
  if (now < next_) return 0;
  // Whole steps that have come due, the one at `next_` included.
  const double behind = std::floor((now - next_) / step_) + 1.0;
  if (behind > max_catch_up_) {
    dropped_ += static_cast<long>(behind) - max_catch_up_;
    // Start afresh from now: the frames beyond the limit are given up, not owed.
    next_ = now + step_;
    return max_catch_up_;
  }
  const int due = static_cast<int>(behind);
  next_ += due * step_;
  return due;
}

}  // namespace fw

/*
 * Keeps a number within its limits and on its step grid: the setters go through assign, which
 * snaps, compares, stores and calls the hook, and the signal comes last.
 */
#include "framework/ui/Range.h"

#include <algorithm>
#include <cmath>

namespace fw {

Range::Range(std::string name) : Control(std::move(name)) {}

double Range::snap(double v) const {
  if (std::isnan(v)) v = min_;
  if (step_ > 0) {
    v = min_ + std::round((v - min_) / step_) * step_;
  }
  // Clamping follows rounding because the maximum may lie off the grid: from 0 to 10 by 4, 10
  // rounds up to 12 and is brought back to 10.
  return std::clamp(v, min_, max_);
}

bool Range::assign(double v) {
  v = snap(v);
  if (v == value_) return false;
  value_ = v;
  on_value_changed();
  return true;
}

void Range::set_value(double v) {
  if (assign(v)) value_changed.emit(value_);
}

void Range::set_value_no_signal(double v) { assign(v); }

void Range::set_min(double v) {
  if (std::isnan(v)) return;
  min_ = v;
  if (max_ < min_) max_ = min_;
  set_value(value_);
}

void Range::set_max(double v) {
  if (std::isnan(v)) return;
  max_ = std::max(v, min_);
  set_value(value_);
}

void Range::set_step(double v) {
  step_ = std::isnan(v) ? 0.0 : std::max(0.0, v);
  set_value(value_);
}

double Range::ratio() const {
  if (max_ <= min_) return 0.0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0);
}

void Range::set_ratio(double r) { set_value(min_ + (max_ - min_) * std::clamp(r, 0.0, 1.0)); }

}  // namespace fw

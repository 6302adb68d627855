// Range: a value between a minimum and a maximum, optionally snapped to a step. The base of
// sliders and progress bars. `value_changed` is raised only when the value really changes,
// whether the player or the code changed it.
#pragma once

#include "framework/ui/Control.h"

namespace fw {

class Range : public Control {
 public:
  explicit Range(std::string name = {});

  double min_value() const { return min_; }
  double max_value() const { return max_; }
  double step() const { return step_; }
  double value() const { return value_; }
  // A maximum below the minimum is raised to it. The value is clamped again.
  void set_min(double v);
  void set_max(double v);
  // 0 = continuous.
  void set_step(double v);
  // Snapped to the step counted from the minimum, then clamped to [min, max].
  void set_value(double v);
  void set_value_no_signal(double v);
  // Where the value lies, 0 at the minimum and 1 at the maximum.
  double ratio() const;
  void set_ratio(double r);

  Signal<double> value_changed;

 protected:
  virtual void on_value_changed() {}

 private:
  double snap(double v) const;
  bool assign(double v);

  double min_ = 0.0;
  double max_ = 100.0;
  double step_ = 1.0;
  double value_ = 0.0;
};

}  // namespace fw

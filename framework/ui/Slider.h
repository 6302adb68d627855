// Slider: a Range the player sets by dragging the grabber or clicking on the track, or with
// the arrow keys (and Home/End) while it has focus. HSlider and VSlider fix the orientation.
#pragma once

#include "framework/ui/Range.h"

namespace fw {

class Slider : public Range {
 public:
  enum class Orientation { Horizontal, Vertical };

  explicit Slider(std::string name = {}, Orientation o = Orientation::Horizontal);

  Orientation orientation() const { return orientation_; }
  bool editable() const { return editable_; }
  void set_editable(bool on) { editable_ = on; }
  // The change per arrow key; 0 = the step, or a twentieth of the range when continuous.
  double key_step() const { return key_step_; }
  void set_key_step(double s) { key_step_ = s; }
  bool is_dragging() const { return dragging_; }

  void gui_input(const InputEvent& event) override;
  void pointer_cancelled() override;
  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;

  Signal<> drag_started;
  // Ends a grab; true when the value changed during it.
  Signal<bool> drag_ended;

 private:
  double grabber_radius() const;
  // The value under a local point.
  double value_at(Vec2 local) const;
  void end_grab();

  Orientation orientation_;
  bool editable_ = true;
  double key_step_ = 0.0;
  bool dragging_ = false;
  double value_at_grab_ = 0.0;
};

}  // namespace fw

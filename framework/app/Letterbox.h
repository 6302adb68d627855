// Letterbox: fits the 1920x1080 canvas into a window of any size, keeping its proportions,
// centred, with bars where the shapes differ. It maps the canvas onto the window for drawing
// and window points back onto the canvas for the pointer.
#pragma once

#include "framework/core/Math.h"

namespace fw {

class Letterbox {
 public:
  Letterbox() = default;
  Letterbox(Vec2 window, Vec2 canvas);

  double scale() const { return scale_; }
  // Where the canvas lands in the window.
  Rect2 viewport() const { return {offset_, canvas_ * scale_}; }
  // Canvas coordinates to window coordinates.
  Transform2D view() const;
  // A window point in canvas coordinates (points on the bars lie outside 0..1920 x 0..1080).
  Vec2 to_canvas(Vec2 window_point) const;

 private:
  Vec2 canvas_{1920, 1080};
  double scale_ = 1.0;
  Vec2 offset_;
};

}  // namespace fw

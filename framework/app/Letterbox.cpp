/*
 * Derives one uniform scale and a centring offset, which both mapping directions share.
 */
#include "framework/app/Letterbox.h"

#include <algorithm>

namespace fw {

Letterbox::Letterbox(Vec2 window, Vec2 canvas) : canvas_(canvas) {
  // An empty size keeps scale 1 and offset 0, so `to_canvas` has no zero to divide by.
  if (window.x <= 0 || window.y <= 0 || canvas.x <= 0 || canvas.y <= 0) return;
  // A 1280x1024 window on a 1920x1080 canvas: min(0.667, 0.948) = 0.667, a 1280x720 picture,
  // offset (0, 152).
  scale_ = std::min(window.x / canvas.x, window.y / canvas.y);
  offset_ = (window - canvas * scale_) * 0.5;
}

Transform2D Letterbox::view() const { return {scale_, 0, 0, scale_, offset_.x, offset_.y}; }

Vec2 Letterbox::to_canvas(Vec2 p) const { return (p - offset_) / scale_; }

}  // namespace fw

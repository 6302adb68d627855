// The direction in which a bar fills as its value grows.
#pragma once

#include "framework/core/Math.h"

namespace fw {

enum class FillMode { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

// The part of `rect` a fill of `ratio` (0..1) covers.
inline Rect2 fill_rect(FillMode mode, const Rect2& rect, double ratio) {
  ratio = std::clamp(ratio, 0.0, 1.0);
  const Vec2 p = rect.position, s = rect.size;
  switch (mode) {
    case FillMode::LeftToRight: return {p, {s.x * ratio, s.y}};
    case FillMode::RightToLeft: return {{p.x + s.x * (1 - ratio), p.y}, {s.x * ratio, s.y}};
    case FillMode::TopToBottom: return {p, {s.x, s.y * ratio}};
    case FillMode::BottomToTop: return {{p.x, p.y + s.y * (1 - ratio)}, {s.x, s.y * ratio}};
  }
  return rect;
}

}  // namespace fw

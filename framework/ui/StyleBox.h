// StyleBox: how a control's box is drawn — background, border, rounded corners and a flat
// offset shadow — and how far its content sits from the edges.
#pragma once

#include "framework/core/Math.h"

namespace fw {

class Canvas;

struct StyleBox {
  Color bg{0, 0, 0, 0};
  Color border{0, 0, 0, 0};
  double border_width = 0.0;
  double corner_radius = 0.0;
  Vec2 shadow_offset;
  Color shadow_color{0, 0, 0, 0};
  // Space between the box's edges and its content.
  double margin_left = 0.0, margin_top = 0.0, margin_right = 0.0, margin_bottom = 0.0;

  static StyleBox flat(const Color& bg, double radius = 0.0, double margin = 0.0);
  StyleBox& with_border(const Color& c, double width);
  StyleBox& with_shadow(const Color& c, Vec2 offset);
  StyleBox& with_margins(double left, double top, double right, double bottom);

  bool is_empty() const;
  void draw(Canvas& canvas, const Rect2& rect) const;
  Rect2 content_rect(const Rect2& rect) const;
  // The margins and the border: the least size the box needs around nothing.
  Vec2 minimum_size() const { return {margin_left + margin_right, margin_top + margin_bottom}; }
};

}  // namespace fw

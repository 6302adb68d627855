// StyleBox: how a control's box is drawn — background, border, rounded corners and a flat
// offset shadow — and how far its content sits from the edges.
#pragma once

#include <functional>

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
  // Draws the box with `paint` in place of its flat background: the shadow, then what `paint`
  // draws cut to the box's rounded shape, then the border over it. `paint` is given the
  // box's rectangle and may be called more than once, each time under another clip: the
  // canvas clips to rectangles, so the rounded shape is cut as a stack of slices whose ends
  // follow the corners (under the border, where there is one).
  void draw_with(Canvas& canvas, const Rect2& rect, const std::function<void(const Rect2&)>& paint) const;
  Rect2 content_rect(const Rect2& rect) const;
  // The margins and the border: the least size the box needs around nothing.
  Vec2 minimum_size() const { return {margin_left + margin_right, margin_top + margin_bottom}; }
};

}  // namespace fw

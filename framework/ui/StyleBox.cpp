#include "framework/ui/StyleBox.h"

#include <algorithm>

#include "framework/render/Canvas.h"

namespace fw {

StyleBox StyleBox::flat(const Color& bg, double radius, double margin) {
  StyleBox s;
  s.bg = bg;
  s.corner_radius = radius;
  s.margin_left = s.margin_top = s.margin_right = s.margin_bottom = margin;
  return s;
}

StyleBox& StyleBox::with_border(const Color& c, double width) {
  border = c;
  border_width = width;
  return *this;
}

StyleBox& StyleBox::with_shadow(const Color& c, Vec2 offset) {
  shadow_color = c;
  shadow_offset = offset;
  return *this;
}

StyleBox& StyleBox::with_margins(double left, double top, double right, double bottom) {
  margin_left = left;
  margin_top = top;
  margin_right = right;
  margin_bottom = bottom;
  return *this;
}

bool StyleBox::is_empty() const {
  return bg.a <= 0 && (border.a <= 0 || border_width <= 0) &&
         (shadow_color.a <= 0 || shadow_offset.is_zero());
}

namespace {
void fill(Canvas& canvas, const Rect2& r, double radius, const Color& c) {
  if (radius > 0)
    canvas.fill_rounded_rect(r, radius, c);
  else
    canvas.fill_rect(r, c);
}
}  // namespace

void StyleBox::draw(Canvas& canvas, const Rect2& rect) const {
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  const double radius = std::min(corner_radius, std::min(rect.size.x, rect.size.y) * 0.5);
  if (shadow_color.a > 0 && !shadow_offset.is_zero())
    fill(canvas, Rect2(rect.position + shadow_offset, rect.size), radius, shadow_color);
  if (bg.a > 0) fill(canvas, rect, radius, bg);
  if (border.a > 0 && border_width > 0) {
    // The stroke is centred on its path: inset by half a width so it stays inside the box.
    const double h = border_width * 0.5;
    const Rect2 inner(rect.position + Vec2(h, h), rect.size - Vec2(border_width, border_width));
    canvas.stroke_rounded_rect(inner, std::max(0.0, radius - h), border_width, border);
  }
}

Rect2 StyleBox::content_rect(const Rect2& rect) const {
  const Vec2 pos = rect.position + Vec2(margin_left, margin_top);
  const Vec2 size(std::max(0.0, rect.size.x - margin_left - margin_right),
                  std::max(0.0, rect.size.y - margin_top - margin_bottom));
  return {pos, size};
}

}  // namespace fw

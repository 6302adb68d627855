#include "framework/ui/StyleBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// The rounded rectangle `r` as a stack of rectangles: the middle, full width, between the
// corner bands, and in each band slices whose ends keep within `tolerance` of the corner
// arcs (at their middle height), each at least a unit tall unless the band is thinner.
// Slices meet on whole units from the top; where the window's scale puts a seam inside a
// pixel, the canvas rounds both clips outwards and paints that row twice, which only a
// translucent paint shows.
std::vector<Rect2> rounded_slices(const Rect2& r, double radius, double tolerance) {
  // How far in from the side the arc is, `y` below the top of a corner band.
  auto arc_in = [radius](double y) {
    const double dy = radius - y;
    return radius - std::sqrt(std::max(0.0, radius * radius - dy * dy));
  };
  std::vector<Rect2> out;
  if (r.size.y > 2 * radius)
    out.emplace_back(r.position.x, r.position.y + radius, r.size.x, r.size.y - 2 * radius);
  double y = 0;
  while (y < radius) {
    double end = std::min(radius, y + 1.0);
    while (end < radius && arc_in(y) - arc_in(std::min(radius, end + 1.0)) <= 2 * tolerance)
      end = std::min(radius, end + 1.0);
    const double in = arc_in((y + end) * 0.5);
    const double w = r.size.x - 2 * in, h = end - y;
    out.emplace_back(r.position.x + in, r.position.y + y, w, h);
    out.emplace_back(r.position.x + in, r.end().y - end, w, h);
    y = end;
  }
  return out;
}

}  // namespace

void StyleBox::draw(Canvas& canvas, const Rect2& rect) const { draw_with(canvas, rect, {}); }

void StyleBox::draw_with(Canvas& canvas, const Rect2& rect,
                         const std::function<void(const Rect2&)>& paint) const {
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  const double radius = std::min(corner_radius, std::min(rect.size.x, rect.size.y) * 0.5);
  if (shadow_color.a > 0 && !shadow_offset.is_zero())
    fill(canvas, Rect2(rect.position + shadow_offset, rect.size), radius, shadow_color);
  const bool bordered = border.a > 0 && border_width > 0;
  if (!paint) {
    if (bg.a > 0) fill(canvas, rect, radius, bg);
  } else {
    // Cut to the middle of the border where there is one, so the steps of the slices lie
    // under it; else to the box's own edge.
    const double inset = bordered ? std::min(border_width * 0.5, radius) : 0.0;
    const double r = radius - inset;
    const Transform2D& t = canvas.transform();
    if (r <= 0 || t.b != 0 || t.c != 0) {
      // Square corners need no cut; rectangle clips cannot follow a turned box.
      paint(rect);
    } else {
      const Rect2 shape(rect.position + Vec2(inset, inset), rect.size - Vec2(2 * inset, 2 * inset));
      const double tolerance = bordered ? std::max(0.5, border_width * 0.5 - 0.5) : 0.5;
      for (const Rect2& slice : rounded_slices(shape, r, tolerance)) {
        canvas.push_clip(slice);
        paint(rect);
        canvas.pop_clip();
      }
    }
  }
  if (bordered) {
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

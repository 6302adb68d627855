/*
 * Replaces the button's look with a tick box and a caption to its right, using the pressed state
 * that toggle mode keeps as the checked state. The minimum size covers box, spacing and caption
 * without style margins, and drawing uses the same theme measures.
 */
#include "framework/ui/CheckBox.h"

#include <algorithm>

#include "framework/render/Canvas.h"
#include "framework/ui/Theme.h"

namespace fw {

CheckBox::CheckBox(std::string name, std::string text) : Button(std::move(name), std::move(text)) {
  set_toggle_mode(true);
  set_align(Align::Left);
}

Vec2 CheckBox::get_minimum_size() const {
  const Theme::CheckBox& c = theme().check_box;
  Vec2 s(c.box_size, c.box_size);
  if (!text().empty()) {
    const Vec2 t = metrics().text_size(text(), text_style(DrawState::Normal));
    s.x += c.spacing + t.x;
    s.y = std::max(s.y, t.y);
  }
  return s;
}

void CheckBox::draw(Canvas& canvas) {
  const Theme::CheckBox& c = theme().check_box;
  const DrawState state = draw_state();
  const bool on = is_pressed();
  const Rect2 box(Vec2(0, std::floor((size().y - c.box_size) * 0.5)), Vec2(c.box_size, c.box_size));
  // The order decides: disabled hides the checked look, and a checked box doesn't change on hover.
  const StyleBox& look = disabled()                    ? c.box_disabled
                         : on                          ? c.box_checked
                         : (is_hovered() || is_held()) ? c.box_hover
                                                       : c.box;
  look.draw(canvas, box);
  if (on) {
    // A tick from the lower left through the bottom to the upper right.
    const Color ink = disabled() ? c.check_disabled_color : c.check_color;
    const Vec2 o = box.position;
    const double s = c.box_size;
    // Fractions of the box size let the tick scale with it: for a box of 20 the points are (4.8,
    // 10.4), (8.6, 14) and (15.4, 6.4) from its corner.
    const Vec2 a = o + Vec2(s * 0.24, s * 0.52), b = o + Vec2(s * 0.43, s * 0.70),
               d = o + Vec2(s * 0.77, s * 0.32);
    canvas.draw_line(a, b, c.check_thickness, ink);
    canvas.draw_line(b, d, c.check_thickness, ink);
  }
  if (!text().empty()) {
    // A Pressed state without a hold comes from being checked, so the caption keeps its normal
    // colour.
    const TextStyle st = text_style(state == DrawState::Pressed && !is_held() ? DrawState::Normal : state);
    const Vec2 t = metrics().text_size(text(), st);
    canvas.draw_text(text(), {c.box_size + c.spacing, std::floor((size().y - t.y) * 0.5)}, st);
  }
  if (shows_focus()) {
    const Rect2 ring(box.position - Vec2(4, 4), box.size + Vec2(8, 8));
    c.focus.draw(canvas, ring);
  }
}

}  // namespace fw

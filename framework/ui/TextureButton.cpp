/*
 * Draws a button from one image per state, falling back to the normal image with a tint or a
 * slight growth, and limits clicks to a mask when one is set. Drawing and hit testing share the
 * stretch mode and flips, so the mask follows the normal image as it is laid out in the control.
 */
#include "framework/ui/TextureButton.h"

#include <cmath>

#include "framework/render/Canvas.h"
#include "framework/ui/Theme.h"

namespace fw {

TextureButton::TextureButton(std::string name, std::string normal) : BaseButton(std::move(name)) {
  set_texture_normal(std::move(normal));
}

void TextureButton::set_texture_normal(std::string path) {
  if (path == normal_) return;
  normal_ = std::move(path);
  touch_geometry();  // the click mask maps through the normal image
  update_minimum_size();
}

void TextureButton::set_expand(bool on) {
  if (on == expand_) return;
  expand_ = on;
  touch_geometry();
  update_minimum_size();
}

Vec2 TextureButton::get_minimum_size() const {
  // An expanding button asks for no space of its own, so its image does not hold the control to a
  // least size.
  if (expand_ || normal_.empty()) return {};
  return metrics().texture_size(normal_);
}

// Maps through the normal image whatever state is drawn, so the clickable area does not change on
// hover or press. For bounds 64 wide starting at x = 10, a point at 42 gives 0.5, which is column
// 16 of a mask 32 wide.
bool TextureButton::has_point(Vec2 local) const {
  if (!Control::has_point(local)) return false;
  if (mask_.empty()) return true;
  // Map through the rectangle the normal image is drawn in, onto the mask's pixels.
  const Rect2 b = stretch_bounds(effective_stretch(), metrics().texture_size(normal_), Rect2({}, size()));
  if (b.size.x <= 0 || b.size.y <= 0) return false;
  Vec2 u = (local - b.position);
  u = {u.x / b.size.x, u.y / b.size.y};
  if (flip_h_) u.x = 1.0 - u.x;
  if (flip_v_) u.y = 1.0 - u.y;
  // Tested after the flips, since mirroring turns 0 into 1; below 1, the floored index stays under
  // the mask's size.
  if (u.x < 0 || u.y < 0 || u.x >= 1 || u.y >= 1) return false;
  return mask_.get(static_cast<int>(std::floor(u.x * mask_.width())),
                   static_cast<int>(std::floor(u.y * mask_.height())));
}

void TextureButton::draw(Canvas& canvas) {
  const Theme::TextureButton& t = theme().texture_button;
  const DrawState state = draw_state();
  std::string path = normal_;
  Color tint;
  const Rect2 rect({}, size());
  double grow = 0.0;
  switch (state) {
    case DrawState::Disabled:
      if (!disabled_tex_.empty())
        path = disabled_tex_;
      else
        tint = t.disabled_tint;
      break;
    case DrawState::Pressed:
      if (!pressed_tex_.empty())
        path = pressed_tex_;
      else
        tint = t.pressed_tint;
      break;
    case DrawState::Hover:
      if (!hover_.empty()) {
        path = hover_;
      } else {
        grow = t.hover_grow;
      }
      break;
    case DrawState::Normal: break;
  }
  const Transform2D saved = canvas.transform();
  if (grow > 0) {
    const Vec2 c = stretch_bounds(effective_stretch(), metrics().texture_size(path), rect).center();
    // Scales about the image's centre: with the centre at (50, 50) and a growth of 0.1, the corner
    // (0, 0) moves to (-5, -5).
    canvas.set_transform(saved * Transform2D::translation(c) *
                         Transform2D::make({}, 0.0, {1 + grow, 1 + grow}) * Transform2D::translation(-c));
  }
  draw_stretched(canvas, path, effective_stretch(), rect, tint, flip_h_, flip_v_);
  // Restored before the focus mark, which is therefore drawn at the control's plain size.
  canvas.set_transform(saved);
  if (shows_focus()) {
    if (!focused_.empty())
      draw_stretched(canvas, focused_, effective_stretch(), Rect2({}, size()), {}, flip_h_, flip_v_);
    else
      t.focus.draw(canvas, Rect2({}, size()));
  }
}

}  // namespace fw

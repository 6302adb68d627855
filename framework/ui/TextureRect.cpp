/*
 * Shows one image over the control's whole rectangle, leaving the fitting to draw_stretched, and
 * recomputes the minimum size only when the path or expand really changes.
 */
#include "framework/ui/TextureRect.h"

#include "framework/render/Canvas.h"

namespace fw {

TextureRect::TextureRect(std::string name, std::string texture) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Pass);
  set_texture(std::move(texture));
}

void TextureRect::set_texture(std::string path) {
  // An empty path given at construction also stops here, since texture_ starts empty.
  if (path == texture_) return;
  texture_ = std::move(path);
  update_minimum_size();
}

void TextureRect::set_expand(bool on) {
  if (on == expand_) return;
  expand_ = on;
  update_minimum_size();
}

Vec2 TextureRect::get_minimum_size() const {
  if (expand_ || texture_.empty()) return {};
  return metrics().texture_size(texture_);
}

void TextureRect::draw(Canvas& canvas) {
  draw_stretched(canvas, texture_, stretch_, Rect2({}, size()), {}, flip_h_, flip_v_);
}

}  // namespace fw

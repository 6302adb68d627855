#include "framework/render/Sprite.h"

#include "framework/render/Canvas.h"

namespace fw {

Vec2 Sprite::size() const {
  if (region_) return region_->size;
  return metrics().texture_size(texture_);
}

Rect2 Sprite::rect() const {
  const Vec2 s = size();
  Vec2 pos = offset_;
  if (centered_) pos -= s * 0.5;
  return {pos, s};
}

void Sprite::draw(Canvas& canvas) {
  if (texture_.empty()) return;
  Rect2 r = rect();
  if (r.size.x <= 0 || r.size.y <= 0) return;
  // A flip is a rectangle with a negative extent: the canvas mirrors the image inside it.
  if (flip_h_) {
    r.position.x += r.size.x;
    r.size.x = -r.size.x;
  }
  if (flip_v_) {
    r.position.y += r.size.y;
    r.size.y = -r.size.y;
  }
  canvas.draw_texture(texture_, r, Color{}, region_);
}

}  // namespace fw

/*
 * Draws a value bar from up to three images in a fixed order: under, the revealed part of
 * progress, then over, so later ones cover earlier ones. Setters that can change the minimum size
 * ask for it to be recomputed; draw reads sizes afresh each time.
 */
#include "framework/ui/TextureProgress.h"

#include <algorithm>

#include "framework/render/Canvas.h"

namespace fw {

TextureProgress::TextureProgress(std::string name) : Range(std::move(name)) {
  set_step(0.0);
  set_mouse_filter(MouseFilter::Pass);
}

void TextureProgress::set_texture_under(std::string path) {
  under_ = std::move(path);
  update_minimum_size();
}
void TextureProgress::set_texture_progress(std::string path) {
  progress_ = std::move(path);
  update_minimum_size();
}
void TextureProgress::set_texture_over(std::string path) {
  over_ = std::move(path);
  update_minimum_size();
}
void TextureProgress::set_expand(bool on) {
  expand_ = on;
  update_minimum_size();
}

Vec2 TextureProgress::get_minimum_size() const {
  if (expand_) return {};
  Vec2 m;
  // Takes the maximum per axis, so images of 200x20 and 180x30 give 200x30, a size neither has.
  for (const std::string* p : {&under_, &progress_, &over_}) {
    if (p->empty()) continue;
    const Vec2 s = metrics().texture_size(*p);
    m = {std::max(m.x, s.x), std::max(m.y, s.y)};
  }
  return m;
}

void TextureProgress::draw(Canvas& canvas) {
  auto dest_for = [&](const std::string& path) {
    if (expand_) return Rect2({}, size());
    Vec2 s = metrics().texture_size(path);
    // An image without a usable size fills the control instead of getting an empty rectangle.
    if (s.x <= 0 || s.y <= 0) s = size();
    return Rect2({}, s);
  };
  if (!under_.empty()) canvas.draw_texture(under_, dest_for(under_), tint_under_);
  const double k = ratio();
  if (!progress_.empty() && k > 0) {
    const Rect2 dest = dest_for(progress_);
    Vec2 img = metrics().texture_size(progress_);
    if (img.x <= 0 || img.y <= 0) img = dest.size;
    // The same fraction of the image as of the bar, so the picture is revealed, not squeezed.
    const Rect2 part = fill_rect(fill_mode_, dest, k);
    const Rect2 whole_src({}, img);
    // With expand, a 400 wide bar, a 200 wide image and k = 0.25, 50 image pixels cover 100 bar
    // pixels.
    const Rect2 src = fill_rect(fill_mode_, whole_src, k);
    canvas.draw_texture(progress_, part, tint_progress_, src);
  }
  if (!over_.empty()) canvas.draw_texture(over_, dest_for(over_), tint_over_);
}

}  // namespace fw

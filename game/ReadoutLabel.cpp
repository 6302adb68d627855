/*
 * Draws a plaque around an ordinary label by shifting the label's origin to the text panel.
 * Pointer hits, the reported rectangle and the art all undo that same shift, so local_transform,
 * has_point, shown_global_rect and draw must keep using one kTextOffset. A subclass such as
 * RamenAccuracy supplies the text through number_text.
 */
#include "game/ReadoutLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/render/Canvas.h"
#include "game/system/Assists.h"
#include "game/ui/HouseStyle.h"

namespace game {

ReadoutLabel::ReadoutLabel(std::string name, std::string icon, std::string what, std::string tip)
    : fw::Label(std::move(name)), icon_(std::move(icon)) {
  // Hovered for its tooltip; a press passes on to whatever lies below.
  set_mouse_filter(fw::MouseFilter::Pass);
  set_accessible_name(std::move(what));
  set_tooltip(std::move(tip));
  set_size(kTextSize);
  set_align(fw::HAlign::Center);
  set_valign(fw::VAlign::Center);
  const fw::TextStyle style = title_style(type::h3);
  set_font_override(style.font);
  // Kept unscaled, so draw can scale from it each time without compounding.
  base_size_ = style.size;
  set_font_size_override(style.size);
  set_font_color_override(palette::ink);
}

std::string ReadoutLabel::number_text(const fw::Value& v) {
  if (v.is_int()) return std::to_string(v.as_int());
  if (!v.is_real()) return "0";
  const double d = v.as_real();
  // A real 67.0 becomes "67", while 66.66667 falls through to six significant digits, "66.6667".
  // The 1e15 limit keeps the cast within the range of long long.
  if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15)
    return std::to_string(static_cast<long long>(d));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", d);
  return buf;
}

fw::Transform2D ReadoutLabel::local_transform() const {
  return fw::Label::local_transform() * fw::Transform2D::translation(kTextOffset);
}

bool ReadoutLabel::has_point(fw::Vec2 local) const {
  // In label coordinates the plaque runs from (-86, -14) to (194, 70).
  return fw::Rect2(-kTextOffset, kPlaqueSize).contains(local);
}

fw::Rect2 ReadoutLabel::shown_global_rect() const {
  const fw::Transform2D t = global_transform();
  const fw::Vec2 a = t.apply(-kTextOffset);
  const fw::Vec2 b = t.apply(kPlaqueSize - kTextOffset);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

void ReadoutLabel::draw(fw::Canvas& canvas) {
  // The larger-text assist can be turned on or off at any time.
  const int size = assists().scaled(base_size_);
  if (text_style().size != size) set_font_size_override(size);
  canvas.draw_texture("assets/ui/shop/readout_plaque.png", {-kTextOffset, kPlaqueSize});
  if (!icon_.empty()) canvas.draw_texture(icon_, {kIconRect.position - kTextOffset, kIconRect.size});
  fw::Label::draw(canvas);
}

}  // namespace game

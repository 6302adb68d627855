/*
 * Measures and draws a wrapped text card. Measuring breaks the text within the theme's maximum
 * width, and drawing breaks it again within the actual content width, so both must use the same
 * style and wrapping flag for the lines to fit the card.
 */
#include "framework/ui/Tooltip.h"

#include <algorithm>

#include "framework/ui/Text.h"
#include "framework/ui/Theme.h"

namespace fw {

Tooltip::Tooltip(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Ignore); }

void Tooltip::set_text(std::string text) {
  // Cleaned before the comparison, because text_ holds cleaned text.
  text = text::clean(text, true);
  if (text == text_) return;
  text_ = std::move(text);
  // Drops the size left from the previous text before the minimum is recomputed.
  set_size({});
  update_minimum_size();
}

TextStyle Tooltip::style() const {
  const Theme& t = theme();
  TextStyle s;
  s.font = t.font;
  s.size = t.tooltip.font_size;
  s.color = t.tooltip.font_color;
  return s;
}

Vec2 Tooltip::get_minimum_size() const {
  const Theme& t = theme();
  const TextStyle s = style();
  // The limit covers the panel too: with 640 and a panel taking 20, lines get 620.
  const double inner = std::max(0.0, t.tooltip.max_width - t.tooltip.panel.minimum_size().x);
  const auto lines = text::break_lines(text_, s, inner, true);
  double w = 0;
  for (const auto& l : lines) w = std::max(w, l.width);
  const double h = metrics().line_height(s) * static_cast<double>(lines.size());
  return Vec2(w, h) + t.tooltip.panel.minimum_size();
}

void Tooltip::draw(Canvas& canvas) {
  const Theme& t = theme();
  const Rect2 box({}, size());
  t.tooltip.panel.draw(canvas, box);
  const Rect2 inner = t.tooltip.panel.content_rect(box);
  const TextStyle s = style();
  const double lh = metrics().line_height(s);
  double y = inner.position.y;
  for (const auto& l : text::break_lines(text_, s, inner.size.x, true)) {
    canvas.draw_text(l.text, {inner.position.x, y}, s);
    y += lh;
  }
}

}  // namespace fw

/*
 * Sizes and paints a push button whose look comes from the theme unless an override replaces it.
 * The setters here store a value and then ask for a new minimum size. Measuring and drawing share
 * the helpers that pick the style box and text style for a state and scale the icon, so both work
 * from the same numbers. Drawing places icon and caption as one group inside the style's content
 * area.
 */
#include "framework/ui/Button.h"

#include <algorithm>

#include "framework/render/Canvas.h"
#include "framework/ui/Text.h"
#include "framework/ui/Theme.h"

namespace fw {

Button::Button(std::string name, std::string text) : BaseButton(std::move(name)) {
  set_text(std::move(text));
}

void Button::set_text(std::string text) {
  // Cleaned before the comparison, because text_ holds cleaned text; comparing the raw string
  // could miss that nothing changed.
  text = text::clean(text, false);
  if (text == text_) return;
  text_ = std::move(text);
  update_minimum_size();
}

void Button::set_icon(std::string path) {
  if (path == icon_) return;
  icon_ = std::move(path);
  update_minimum_size();
}

void Button::set_style_override(DrawState state, std::optional<StyleBox> style) {
  style_overrides_[static_cast<std::size_t>(state)] = std::move(style);
  update_minimum_size();
}

void Button::set_font_size_override(std::optional<int> size) {
  font_size_override_ = size;
  update_minimum_size();
}

void Button::set_font_override(std::optional<std::string> font) {
  font_override_ = std::move(font);
  update_minimum_size();
}

const StyleBox& Button::style_for(DrawState s) const {
  // An override replaces the theme for its own state alone, and setting nullopt brings the theme's
  // box back. The result refers into this button or the theme, so don't keep it past a change to
  // either.
  if (const auto& o = style_overrides_[static_cast<std::size_t>(s)]) return *o;
  const Theme::Button& b = theme().button;
  switch (s) {
    case DrawState::Hover: return b.hover;
    case DrawState::Pressed: return b.pressed;
    case DrawState::Disabled: return b.disabled;
    case DrawState::Normal: break;
  }
  return b.normal;
}

TextStyle Button::text_style(DrawState s) const {
  const Theme& t = theme();
  TextStyle st;
  st.font = font_override_ ? *font_override_ : (t.button.font.empty() ? t.font : t.button.font);
  st.size = font_size_override_ ? *font_size_override_ : t.button.font_size;
  switch (s) {
    case DrawState::Hover: st.color = t.button.font_hover_color; break;
    case DrawState::Pressed: st.color = t.button.font_pressed_color; break;
    case DrawState::Disabled: st.color = t.button.font_disabled_color; break;
    case DrawState::Normal: st.color = t.button.font_color; break;
  }
  // The override colour serves every state, but a disabled button still fades: alpha 0.8 with a
  // theme disabled alpha of 0.5 gives 0.4.
  if (font_color_override_) {
    st.color = *font_color_override_;
    if (s == DrawState::Disabled) st.color.a *= t.button.font_disabled_color.a;
  }
  return st;
}

Vec2 Button::icon_size() const {
  if (icon_.empty()) return {};
  Vec2 s = metrics().texture_size(icon_);
  const double cap = theme().button.icon_max_height;
  // One factor for both axes keeps the proportions: with a cap of 32, a 128x64 image becomes
  // 64x32. A cap of zero or less means no limit, and smaller images are not enlarged.
  if (cap > 0 && s.y > cap) s = s * (cap / s.y);
  return s;
}

Vec2 Button::get_minimum_size() const {
  const TextStyle st = text_style(DrawState::Normal);
  Vec2 content;
  if (!text_.empty()) content = metrics().text_size(text_, st);
  const Vec2 icon = icon_size();
  if (!icon_.empty()) {
    // Widths add while heights take the larger: an 80x20 caption, a 16x24 icon and a separation of
    // 4 give 100x24 before margins.
    content.x += icon.x + (text_.empty() ? 0.0 : theme().button.icon_separation);
    content.y = std::max(content.y, icon.y);
  }
  // The largest margins of the states, so the button does not change size as it is pressed.
  Vec2 margins;
  for (DrawState s : {DrawState::Normal, DrawState::Hover, DrawState::Pressed, DrawState::Disabled}) {
    const Vec2 m = style_for(s).minimum_size();
    margins = {std::max(margins.x, m.x), std::max(margins.y, m.y)};
  }
  return content + margins;
}

void Button::draw(Canvas& canvas) {
  const DrawState state = draw_state();
  const Rect2 box({}, size());
  const StyleBox& style = style_for(state);
  if (!flat_ || state == DrawState::Hover || state == DrawState::Pressed) style.draw(canvas, box);

  const Rect2 inner = style.content_rect(box);
  const TextStyle st = text_style(state);
  const Vec2 text_sz = text_.empty() ? Vec2{} : metrics().text_size(text_, st);
  const Vec2 icon = icon_size();
  const double gap = (!icon_.empty() && !text_.empty()) ? theme().button.icon_separation : 0.0;
  const double group = icon.x + gap + text_sz.x;
  double x = inner.position.x;
  // With an inner width of 200, a group of 100 starts 50 in when centred and 100 in when
  // right-aligned.
  if (align_ == Align::Center)
    x += (inner.size.x - group) * 0.5;
  else if (align_ == Align::Right)
    x += inner.size.x - group;
  x = std::floor(x);
  // A pressed button's content sinks with its shadow.
  const double sink =
      state == DrawState::Pressed
          ? std::max(0.0, style_for(DrawState::Normal).shadow_offset.y - style.shadow_offset.y)
          : 0.0;
  if (!icon_.empty()) {
    // If the normal shadow offset is 4 and the pressed one 1, sink lowers icon and caption by 3.
    const double y = std::floor(inner.position.y + (inner.size.y - icon.y) * 0.5 + sink);
    const Color tint = state == DrawState::Disabled ? theme().button.icon_disabled_tint : Color{};
    canvas.draw_texture(icon_, Rect2(Vec2(x, y), icon), tint);
    x += icon.x + gap;
  }
  if (!text_.empty()) {
    const double y = std::floor(inner.position.y + (inner.size.y - text_sz.y) * 0.5 + sink);
    canvas.draw_text(text_, {x, y}, st);
  }
  if (shows_focus()) theme().button.focus.draw(canvas, box);
}

}  // namespace fw

/*
 * Turns a string and its style overrides into positioned text draws. Setters that can affect the
 * measured size end in update_minimum_size(), while alignment and the reveal count matter only in
 * draw(). Measuring and drawing both resolve text_style() and ask laid_out() for lines, so they
 * share one cached layout that is rebuilt when an input differs. With wrapping on, height depends
 * on width, so a resize also triggers a new measurement.
 */
#include "framework/ui/Label.h"

#include <algorithm>
#include <cctype>

#include "framework/ui/Theme.h"

namespace fw {

Label::Label(std::string name, std::string text) : Control(std::move(name)) {
  // Ignore keeps the label out of pointer hit tests, so a label on top of a button does not take
  // its clicks.
  set_mouse_filter(MouseFilter::Ignore);
  set_text(std::move(text));
}

void Label::set_text(std::string text) {
  text = text::clean(text, true);
  // The comparison comes after cleaning, because text_ holds cleaned text; setting an equal string
  // again causes no new measurement.
  if (text == text_) return;
  text_ = std::move(text);
  update_minimum_size();
}

void Label::set_autowrap(bool on) {
  if (on == autowrap_) return;
  autowrap_ = on;
  update_minimum_size();
}

void Label::set_clip_text(bool on) {
  if (on == clip_text_) return;
  clip_text_ = on;
  update_minimum_size();
}

void Label::set_uppercase(bool on) {
  if (on == uppercase_) return;
  uppercase_ = on;
  update_minimum_size();
}

void Label::set_font_size_override(std::optional<int> size) {
  size_override_ = size;
  update_minimum_size();
}

void Label::set_font_override(std::optional<std::string> font) {
  font_override_ = std::move(font);
  update_minimum_size();
}

void Label::set_outline(int width, const Color& color) { outline_override_ = {{width, color}}; }

int Label::total_character_count() const {
  std::size_t n = text::length(text_);
  // Newlines take no reveal step: "ab\ncd" has length 5 and counts as 4.
  n -= static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n'));
  return static_cast<int>(n);
}

double Label::percent_visible() const {
  const int total = total_character_count();
  if (visible_chars_ < 0 || total == 0) return 1.0;
  // The count may exceed the total, for instance after a shorter text is set, so 12 of 10 still
  // gives 1.0.
  return std::min(1.0, static_cast<double>(visible_chars_) / total);
}

void Label::set_percent_visible(double p) {
  if (p >= 1.0) {
    // Storing -1 rather than the total keeps text set later fully shown too.
    visible_chars_ = -1;
    return;
  }
  // Rounds down, so a character appears only once its whole share is reached: 0.5 of 5 characters
  // shows 2.
  visible_chars_ = static_cast<int>(std::floor(std::max(0.0, p) * total_character_count()));
}

TextStyle Label::text_style() const {
  const Theme& t = theme();
  TextStyle s;
  // The label's own font wins, then the theme's label font, then the theme's general font if that
  // one is empty.
  s.font = font_override_ ? *font_override_ : (t.label.font.empty() ? t.font : t.label.font);
  s.size = size_override_ ? *size_override_ : t.label.font_size;
  s.color = color_override_ ? *color_override_ : t.label.font_color;
  s.outline = outline_override_ ? outline_override_->first : t.label.outline;
  s.outline_color = outline_override_ ? outline_override_->second : t.label.outline_color;
  return s;
}

std::string Label::shown_text() const {
  if (!uppercase_) return text_;
  std::string s = text_;
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x80)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

const std::vector<text::Line>& Label::laid_out(const TextStyle& s, double width, bool wrap) const {
  // A fixed width of 0 also means that resizing an unwrapped label does not invalidate the cache.
  if (!wrap) width = 0;  // only the newlines break the text
  Layout& l = layout_;
  const Metrics* m = &metrics();
  // Any new input that affects line breaking must be compared here and stored below, or stale
  // lines are returned. Colour is left out because it does not move text. The returned reference
  // points into the single cache, so a later call with other inputs replaces its contents.
  if (!l.valid || l.width != width || l.wrap != wrap || l.metrics != m || l.uppercase != uppercase_ ||
      l.size != s.size || l.outline != s.outline || l.bold != s.bold || l.italic != s.italic ||
      l.font != s.font || l.text != text_) {
    l.lines = text::break_lines(shown_text(), s, width, wrap);
    l.valid = true;
    l.text = text_;
    l.uppercase = uppercase_;
    l.font = s.font;
    l.size = s.size;
    l.outline = s.outline;
    l.bold = s.bold;
    l.italic = s.italic;
    l.width = width;
    l.wrap = wrap;
    l.metrics = m;
  }
  return l.lines;
}

const std::vector<text::Line>& Label::lines() const { return laid_out(text_style(), size().x, autowrap_); }

Vec2 Label::get_minimum_size() const {
  const TextStyle s = text_style();
  const double lh = metrics().line_height(s);
  if (autowrap_) {
    // The height of the text wrapped to the current width, so a container gives it room.
    const auto& ls = laid_out(s, size().x, true);
    // Empty text still reserves one line. Three lines of height 20 with spacing 4 need 3 * 20 + 2
    // * 4 = 68.
    const double n = static_cast<double>(std::max<std::size_t>(1, ls.size()));
    return {0.0, n * lh + (n - 1) * theme().label.line_spacing};
  }
  const auto& ls = laid_out(s, 0, false);
  double w = 0;
  for (const auto& l : ls) w = std::max(w, l.width);
  const double n = static_cast<double>(ls.size());
  return {clip_text_ ? 0.0 : w, n * lh + (n - 1) * theme().label.line_spacing};
}

void Label::size_changed() {
  // A wrapped label's height follows its width.
  if (autowrap_) update_minimum_size();
}

void Label::draw(Canvas& canvas) {
  const TextStyle s = text_style();
  const double lh = metrics().line_height(s);
  const double gap = theme().label.line_spacing;
  const auto& ls = laid_out(s, size().x, autowrap_);
  const double block = static_cast<double>(ls.size()) * lh + static_cast<double>(ls.size() - 1) * gap;
  double y = 0;
  if (valign_ == VAlign::Center)
    y = std::floor((size().y - block) * 0.5);
  else if (valign_ == VAlign::Bottom)
    y = size().y - block;
  if (clip_text_) canvas.push_clip(Rect2({}, size()));
  for (const auto& l : ls) {
    std::string_view shown = l.text;
    if (visible_chars_ >= 0) {
      const long room = static_cast<long>(visible_chars_) - static_cast<long>(l.first_char);
      // Example: with 5 visible characters, a line whose first_char is 3 shows 2. Leaving the
      // loop, not the function, still reaches pop_clip().
      if (room <= 0) break;
      shown = text::head(shown, static_cast<std::size_t>(room));
    }
    // Place by the whole line's width, so a line does not slide while it is revealed.
    double x = 0;
    if (align_ == HAlign::Center)
      x = std::floor((size().x - l.width) * 0.5);
    else if (align_ == HAlign::Right)
      x = size().x - l.width;
    if (!shown.empty()) canvas.draw_text(std::string(shown), {x, y}, s);
    y += lh + gap;
  }
  if (clip_text_) canvas.pop_clip();
}

}  // namespace fw

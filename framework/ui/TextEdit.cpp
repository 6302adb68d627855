/*
 * Keeps the edited text as UTF-8 bytes with the caret as a byte offset into it, and turns input
 * events into edits and caret moves. Typing and deleting pass through `insert` and `erase`, which
 * end in `changed` to refresh the caret state and tell listeners. The scroll offset ties the rest
 * together: `keep_caret_visible` sets it, `draw` subtracts it and `offset_at` adds it back, so all
 * three must measure text with the same style and inner rectangle.
 */
#include "framework/ui/TextEdit.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/Text.h"
#include "framework/ui/Theme.h"

namespace fw {

TextEdit::TextEdit(std::string name, bool multiline) : Control(std::move(name)), multiline_(multiline) {
  set_focus_mode(FocusMode::All);
}

TextStyle TextEdit::text_style() const {
  const Theme& t = theme();
  TextStyle s;
  s.font = t.text_edit.font.empty() ? t.font : t.text_edit.font;
  s.size = t.text_edit.font_size;
  s.color = t.text_edit.font_color;
  return s;
}

void TextEdit::set_text(std::string text) {
  // Cleaning comes before the cut, so dropped bytes do not use up the character limit.
  text = text::clean(text, multiline_);
  if (max_length_ > 0) text.resize(text::offset_of(text, max_length_));
  text_ = std::move(text);
  caret_ = text_.size();
  wanted_column_.reset();
  keep_caret_visible();
}

void TextEdit::set_multiline(bool on) {
  if (on == multiline_) return;
  multiline_ = on;
  // `multiline_` is already false here, so `clean` turns each newline into a space. The caret ends
  // up at the end of the text.
  if (!on) set_text(text_);  // folds the lines into one
  update_minimum_size();
}

// Unlike `set_text`, this raises `text_changed`, but only when the text is really shortened. The
// cut falls on a character boundary, so a caret clamped to the new end is on one too.
void TextEdit::set_max_length(std::size_t n) {
  max_length_ = n;
  if (n > 0 && text::length(text_) > n) {
    text_.resize(text::offset_of(text_, n));
    caret_ = std::min(caret_, text_.size());
    changed();
  }
}

void TextEdit::set_caret(std::size_t at) {
  at = std::min(at, text_.size());
  // Step back onto a character boundary.
  while (at > 0 && at < text_.size() && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80) --at;
  caret_ = at;
  touch();
  keep_caret_visible();
}

// Searches from `at - 1` so that a newline at `at` itself, which ends the current line, is not
// taken for the one before it. In "ab\ncd", offset 2 gives 0 and offset 3 gives 3.
std::size_t TextEdit::line_start(std::size_t at) const {
  const std::size_t nl = at == 0 ? std::string::npos : text_.rfind('\n', at - 1);
  return nl == std::string::npos ? 0 : nl + 1;
}

std::size_t TextEdit::line_end(std::size_t at) const {
  const std::size_t nl = text_.find('\n', at);
  return nl == std::string::npos ? text_.size() : nl;
}

std::size_t TextEdit::caret_line() const {
  return static_cast<std::size_t>(
      std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(caret_), '\n'));
}

std::size_t TextEdit::caret_column() const {
  const std::size_t s = line_start(caret_);
  return text::length(std::string_view(text_).substr(s, caret_ - s));
}

// Skips spaces and newlines first, then the word before them: in "one two  " the caret goes from 9
// to 4. `word_right` mirrors this, going from 3 to 7.
std::size_t TextEdit::word_left(std::size_t at) const {
  auto is_space = [&](std::size_t i) { return text_[i] == ' ' || text_[i] == '\n'; };
  while (at > 0 && is_space(text::prev_offset(text_, at))) at = text::prev_offset(text_, at);
  while (at > 0 && !is_space(text::prev_offset(text_, at))) at = text::prev_offset(text_, at);
  return at;
}

std::size_t TextEdit::word_right(std::size_t at) const {
  auto is_space = [&](std::size_t i) { return text_[i] == ' ' || text_[i] == '\n'; };
  while (at < text_.size() && is_space(at)) at += text::next_size(text_, at);
  while (at < text_.size() && !is_space(at)) at += text::next_size(text_, at);
  return at;
}

// Moves one line, up when `lines` is negative and down otherwise. The column is remembered on the
// first move and clamped only for the landing, so from column 8 the caret passes a three-character
// line at column 3 and returns to 8 on a longer one. On the first or last line it goes to the
// text's start or end.
void TextEdit::move_vertical(int lines) {
  if (!wanted_column_) wanted_column_ = caret_column();
  std::size_t s = line_start(caret_);
  if (lines < 0) {
    if (s == 0) {
      caret_ = 0;
      return;
    }
    // `s - 1` is the newline that ends the previous line, so this finds that line's start.
    s = line_start(s - 1);
  } else {
    const std::size_t e = line_end(caret_);
    if (e == text_.size()) {
      caret_ = e;
      return;
    }
    s = e + 1;
  }
  const std::string_view line = std::string_view(text_).substr(s, line_end(s) - s);
  caret_ = s + text::offset_of(line, *wanted_column_);
}

void TextEdit::insert(std::string_view typed) {
  std::string clean = text::clean(typed, multiline_);
  if (max_length_ > 0) {
    const std::size_t have = text::length(text_);
    // The comparison keeps the unsigned subtraction from wrapping. With a limit of 10 and 8
    // characters present, typing "abc" inserts "ab"; with no room nothing is inserted and no
    // signal is raised.
    const std::size_t room = have >= max_length_ ? 0 : max_length_ - have;
    clean.resize(text::offset_of(clean, room));
  }
  if (clean.empty()) return;
  text_.insert(caret_, clean);
  caret_ += clean.size();
  changed();
}

void TextEdit::erase(std::size_t from, std::size_t to) {
  if (from >= to) return;
  text_.erase(from, to - from);
  caret_ = from;
  changed();
}

void TextEdit::changed() {
  wanted_column_.reset();
  touch();
  keep_caret_visible();
  // Emitted last, so listeners see the caret and scroll already updated. A listener may call
  // `set_text` without re-entering here, as that raises nothing.
  text_changed.emit(text_);
}

// Restarts the blink cycle that `draw` times from this moment, so the caret shows at once after
// activity.
void TextEdit::touch() { last_activity_ = now(); }

void TextEdit::gui_input(const InputEvent& e) {
  if (e.type == InputEvent::Type::MouseButton) {
    if (e.button == MouseButton::Left && e.pressed) {
      set_caret(offset_at(e.position));
      // `set_caret` leaves the remembered column alone, so a click has to drop it here.
      wanted_column_.reset();
    }
    accept_event();
    return;
  }
  if (e.type == InputEvent::Type::Text) {
    if (editable_) insert(e.text);
    accept_event();
    return;
  }
  if (e.type != InputEvent::Type::Key || !e.pressed) return;
  const std::size_t before = caret_;
  bool vertical = false;
  switch (e.key) {
    case keys::Backspace:
      if (!editable_ || caret_ == 0) break;
      erase(e.ctrl ? word_left(caret_) : text::prev_offset(text_, caret_), caret_);
      break;
    case keys::Delete:
      if (!editable_ || caret_ >= text_.size()) break;
      erase(caret_, e.ctrl ? word_right(caret_) : caret_ + text::next_size(text_, caret_));
      break;
    case keys::Left: caret_ = e.ctrl ? word_left(caret_) : text::prev_offset(text_, caret_); break;
    case keys::Right:
      caret_ = e.ctrl ? word_right(caret_) : std::min(text_.size(), caret_ + text::next_size(text_, caret_));
      break;
    case keys::Home: caret_ = e.ctrl ? 0 : line_start(caret_); break;
    case keys::End: caret_ = e.ctrl ? text_.size() : line_end(caret_); break;
    case keys::Up:
    case keys::Down:
      if (!multiline_) return;  // leave the arrows to whoever else wants them
      move_vertical(e.key == keys::Up ? -1 : 1);
      vertical = true;
      break;
    case keys::Return:
    case keys::KpEnter:
      if (multiline_) {
        if (editable_) insert("\n");
      } else {
        text_submitted.emit(text_);
      }
      break;
    default:
      // Printable keys arrive as text events; other keys are not ours.
      if (e.key >= 32 && e.key < 127) break;
      return;
  }
  if (!vertical) wanted_column_.reset();
  // Covers plain caret moves. Edits have already been refreshed by `changed`, including Delete,
  // which leaves the caret where it was.
  if (caret_ != before) {
    touch();
    keep_caret_visible();
  }
  accept_event();
}

std::size_t TextEdit::offset_at(Vec2 local) const {
  const StyleBox& box = theme().text_edit.normal;
  const Rect2 inner = box.content_rect(Rect2({}, size()));
  const TextStyle st = text_style();
  const double lh = metrics().line_height(st);
  const Vec2 p = local - inner.position + scroll_;
  // The line under the point.
  std::size_t s = 0;
  for (int line = static_cast<int>(std::floor(p.y / lh)); line > 0; --line) {
    const std::size_t e = line_end(s);
    if (e == text_.size()) break;
    s = e + 1;
  }
  const std::size_t e = line_end(s);
  // The character boundary nearest to the point.
  std::size_t best = s;
  double best_d = std::abs(p.x);
  for (std::size_t i = s; i < e;) {
    i += text::next_size(text_, i);
    const double x = metrics().text_size(text_.substr(s, i - s), st).x;
    const double d = std::abs(p.x - x);
    // The strict comparison gives a tie to the earlier boundary. With characters 10 wide, x = 14
    // is 4 from the first boundary and 6 from the second, so the caret lands after the first
    // character.
    if (d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

void TextEdit::keep_caret_visible() {
  const StyleBox& box = theme().text_edit.normal;
  const Rect2 inner = box.content_rect(Rect2({}, size()));
  // Without any inner width there is nothing to scroll within, so the offset is left as it is.
  if (inner.size.x <= 0) return;
  const TextStyle st = text_style();
  const double lh = metrics().line_height(st);
  const std::size_t s = line_start(caret_);
  const double cx = metrics().text_size(text_.substr(s, caret_ - s), st).x;
  const double cy = static_cast<double>(caret_line()) * lh;
  const double w = theme().text_edit.caret_width;
  // Scrolls just far enough to show the whole caret: with 100 of width, a caret 2 wide and `cx`
  // 130, the offset becomes 32. The left edge is tested second, so it wins when the field is
  // narrower than the caret.
  if (cx - scroll_.x > inner.size.x - w) scroll_.x = cx - inner.size.x + w;
  if (cx < scroll_.x) scroll_.x = cx;
  if (multiline_) {
    if (cy + lh - scroll_.y > inner.size.y) scroll_.y = cy + lh - inner.size.y;
    if (cy < scroll_.y) scroll_.y = cy;
  } else {
    scroll_.y = 0;
  }
  scroll_.x = std::max(0.0, scroll_.x);
  scroll_.y = std::max(0.0, scroll_.y);
}

Vec2 TextEdit::get_minimum_size() const {
  const Theme::TextEdit& t = theme().text_edit;
  const Vec2 m = t.normal.minimum_size();
  const double lines = multiline_ ? 2.0 : 1.0;
  return {m.x + t.caret_width, m.y + metrics().line_height(text_style()) * lines};
}

void TextEdit::draw(Canvas& canvas) {
  const Theme::TextEdit& t = theme().text_edit;
  const Rect2 box({}, size());
  const bool focused = has_focus();
  const StyleBox& look = !editable_ ? t.read_only : focused ? t.focus : t.normal;
  look.draw(canvas, box);
  // Uses the normal box's margins whichever look was drawn, matching `offset_at` and
  // `keep_caret_visible`, so the text does not shift on focus.
  const Rect2 inner = t.normal.content_rect(box);
  const TextStyle st = text_style();
  const double lh = metrics().line_height(st);
  canvas.push_clip(inner);
  const Vec2 origin = inner.position - scroll_;
  if (text_.empty() && !placeholder_.empty()) {
    TextStyle ph = st;
    ph.color = t.placeholder_color;
    canvas.draw_text(placeholder_, inner.position, ph);
  }
  std::size_t s = 0;
  for (double y = origin.y;; y += lh) {
    const std::size_t e = line_end(s);
    // Empty lines and lines outside the view are not drawn, but the loop still advances `y` past
    // them.
    if (e > s && y + lh >= inner.position.y && y <= inner.end().y)
      canvas.draw_text(text_.substr(s, e - s), {origin.x, y}, st);
    if (e >= text_.size()) break;
    s = e + 1;
  }
  if (focused && editable_) {
    const double blink = t.caret_blink;
    // Visible for the first half of each cycle: with a blink of 0.5 it shows for 0.5, then hides
    // for 0.5. Zero or less keeps it on.
    const bool on = blink <= 0 || std::fmod(now() - last_activity_, blink * 2) < blink;
    if (on) {
      const std::size_t ls = line_start(caret_);
      const double cx = metrics().text_size(text_.substr(ls, caret_ - ls), st).x;
      const double cy = static_cast<double>(caret_line()) * lh;
      canvas.fill_rect(Rect2(origin + Vec2(cx, cy), Vec2(t.caret_width, lh)), t.caret_color);
    }
  }
  canvas.pop_clip();
}

}  // namespace fw

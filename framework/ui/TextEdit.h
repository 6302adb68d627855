// TextEdit: an editable text field, single-line (Enter submits) or multi-line (Enter breaks the
// line). The player types through text events while it has focus; Backspace, Delete, the arrow
// keys, Home and End (with Ctrl: by word, or to the text's ends) move and edit at the caret.
// Typed text is cleaned of control characters and malformed UTF-8, and cut to `max_length`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "framework/render/Canvas.h"
#include "framework/ui/Control.h"

namespace fw {

class TextEdit : public Control {
 public:
  explicit TextEdit(std::string name = {}, bool multiline = false);

  const std::string& text() const { return text_; }
  // Sets the text (cleaned and cut like typed text) with the caret at its end; raises nothing.
  void set_text(std::string text);
  bool multiline() const { return multiline_; }
  void set_multiline(bool on);
  const std::string& placeholder() const { return placeholder_; }
  void set_placeholder(std::string text) { placeholder_ = std::move(text); }
  // In characters; 0 = no limit.
  std::size_t max_length() const { return max_length_; }
  void set_max_length(std::size_t n);
  bool editable() const { return editable_; }
  void set_editable(bool on) { editable_ = on; }

  // The caret as a byte offset into the text, always on a character boundary.
  std::size_t caret() const { return caret_; }
  void set_caret(std::size_t byte_offset);
  // Line and column (in characters) of the caret.
  std::size_t caret_line() const;
  std::size_t caret_column() const;

  void gui_input(const InputEvent& event) override;
  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;

  Signal<const std::string&> text_changed;
  // Enter in a single-line field.
  Signal<const std::string&> text_submitted;

 protected:
  void focus_changed() override { touch(); }

 private:
  TextStyle text_style() const;
  void insert(std::string_view typed);
  void erase(std::size_t from, std::size_t to);
  void changed();
  void touch();
  std::size_t line_start(std::size_t at) const;
  std::size_t line_end(std::size_t at) const;
  std::size_t word_left(std::size_t at) const;
  std::size_t word_right(std::size_t at) const;
  void move_vertical(int lines);
  std::size_t offset_at(Vec2 local) const;
  void keep_caret_visible();

  std::string text_;
  std::string placeholder_;
  bool multiline_;
  bool editable_ = true;
  std::size_t max_length_ = 0;
  std::size_t caret_ = 0;
  std::optional<std::size_t> wanted_column_;  // kept while moving up and down
  double last_activity_ = 0.0;
  Vec2 scroll_;
};

}  // namespace fw

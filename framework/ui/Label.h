// Label: plain text, aligned in its rectangle, optionally wrapped at word boundaries, with
// per-label colour, font and size overrides and a visible-character count for typewriter
// reveals (the count skips newlines; -1 shows everything).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/ui/Control.h"
#include "framework/ui/Text.h"

namespace fw {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Control {
 public:
  explicit Label(std::string name = {}, std::string text = {});

  const std::string& text() const { return text_; }
  void set_text(std::string text);

  HAlign align() const { return align_; }
  void set_align(HAlign a) { align_ = a; }
  VAlign valign() const { return valign_; }
  void set_valign(VAlign a) { valign_ = a; }
  // Wrapped labels break lines to their width and need no minimum width.
  bool autowrap() const { return autowrap_; }
  void set_autowrap(bool on);
  // Clipped labels need no minimum width either; text past the right edge is cut.
  bool clip_text() const { return clip_text_; }
  void set_clip_text(bool on);
  bool uppercase() const { return uppercase_; }
  void set_uppercase(bool on);

  int visible_characters() const { return visible_chars_; }
  void set_visible_characters(int count) { visible_chars_ = count < -1 ? -1 : count; }
  // Characters that can be revealed: the text's code points without newlines.
  int total_character_count() const;
  double percent_visible() const;
  void set_percent_visible(double p);

  void set_font_color_override(std::optional<Color> c) { color_override_ = c; }
  const std::optional<Color>& font_color_override() const { return color_override_; }
  void set_font_size_override(std::optional<int> size);
  // A font role or path (as TextStyle takes it).
  void set_font_override(std::optional<std::string> font);
  void set_outline(int width, const Color& color);

  // The text style the label draws with.
  TextStyle text_style() const;
  // The lines as laid out for the current width.
  const std::vector<text::Line>& lines() const;
  int line_count() const { return static_cast<int>(lines().size()); }

  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;

 protected:
  void size_changed() override;

 private:
  std::string shown_text() const;
  // The text broken into lines in style `s` (to `width` when `wrap`). Layout and drawing ask
  // for them every frame, and the text, its style and the width seldom change: the last
  // answer is kept with what it was worked out from.
  const std::vector<text::Line>& laid_out(const TextStyle& s, double width, bool wrap) const;

  struct Layout {
    bool valid = false;
    std::string text;
    bool uppercase = false;
    std::string font;
    int size = 0, outline = 0;
    bool bold = false, italic = false;
    double width = 0;
    bool wrap = false;
    const Metrics* metrics = nullptr;
    std::vector<text::Line> lines;
  };
  mutable Layout layout_;

  std::string text_;
  HAlign align_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;
  bool autowrap_ = false;
  bool clip_text_ = false;
  bool uppercase_ = false;
  int visible_chars_ = -1;
  std::optional<Color> color_override_;
  std::optional<int> size_override_;
  std::optional<std::string> font_override_;
  std::optional<std::pair<int, Color>> outline_override_;
};

}  // namespace fw

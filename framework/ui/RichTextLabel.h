// RichTextLabel: shows BBCode text (see RichText) wrapped to its width, with a visible-
// character count for typewriter reveals: -1 shows everything, otherwise the first N shown
// characters (tags and newlines are not characters). The layout is of the whole text, so
// words do not jump between lines while they are revealed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/ui/Control.h"
#include "framework/ui/RichText.h"

namespace fw {

class RichTextLabel : public Control {
 public:
  // One piece of a laid-out line: text of one style. Pieces follow each other pen to pen:
  // a piece starts where the pen left the one before, which with a slanted face is short of
  // where the ink before it ends.
  struct Piece {
    std::string text;
    TextStyle style;
    double x = 0.0;  // where its pen starts, from the line's left end
    std::size_t first_char = 0;
    double width = 0.0;  // how far its ink reaches from x
  };
  struct Line {
    std::vector<Piece> pieces;
    double x = 0.0;  // where the line starts (alignment)
    double y = 0.0;
    double height = 0.0;
  };

  explicit RichTextLabel(std::string name = {}, std::string bbcode = {});

  const std::string& text() const { return source_; }
  void set_text(std::string bbcode);
  const RichText& parsed() const { return parsed_; }

  int visible_characters() const { return visible_chars_; }
  void set_visible_characters(int count) { visible_chars_ = count < -1 ? -1 : count; }
  int total_character_count() const { return static_cast<int>(parsed_.character_count()); }
  double percent_visible() const;
  void set_percent_visible(double p);

  // When set, the minimum height is the height of the wrapped text.
  bool fit_content_height() const { return fit_content_; }
  void set_fit_content_height(bool on);

  void set_default_color_override(std::optional<Color> c) { color_override_ = c; }
  void set_font_size_override(std::optional<int> size);

  // The text laid out for the current width.
  std::vector<Line> layout() const;
  double content_height() const;

  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;

 protected:
  void size_changed() override;

 private:
  TextStyle style_for(const RichStyle& s) const;

  std::string source_;
  RichText parsed_;
  int visible_chars_ = -1;
  bool fit_content_ = false;
  std::optional<Color> color_override_;
  std::optional<int> size_override_;
};

}  // namespace fw

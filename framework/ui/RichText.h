// RichText: the BBCode the game's text uses, parsed into styled spans.
//
// Tags: [b], [i], [color=#rgb|#rrggbb|#rrggbbaa|name], [font=role or path], and the paragraph
// alignments [center] and [fill] (justified), each closed by its [/tag]; [lb] and [rb] write
// a literal '[' and ']'. Anything else in brackets — an unknown tag, a colour that does not
// parse, a closing tag with nothing open — is shown as the text it is. Tags left open end with
// the text. Overlapping tags close independently. A change of alignment starts a new line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Math.h"

namespace fw {

enum class RichAlign { Left, Center, Fill };

struct RichStyle {
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  std::string font;
  bool operator==(const RichStyle&) const = default;
};

struct RichSpan {
  std::string text;  // may hold newlines
  RichStyle style;
  RichAlign align = RichAlign::Left;
  // Characters before this span, not counting newlines.
  std::size_t first_char = 0;
};

class RichText {
 public:
  static RichText parse(std::string_view bbcode);

  const std::vector<RichSpan>& spans() const { return spans_; }
  // The text without tags (alignment breaks included as newlines).
  std::string plain_text() const;
  // Shown characters: the text without tags, not counting newlines.
  std::size_t character_count() const { return count_; }

  // "#fff125", "#abc", "#rrggbbaa" or a colour name ("red", "white", ...).
  static std::optional<Color> parse_color(std::string_view text);

 private:
  std::vector<RichSpan> spans_;
  std::size_t count_ = 0;
};

}  // namespace fw

// Text helpers shared by the text controls: UTF-8 walking, clean-up of typed text, and
// line breaking with the layout metrics of `fw::metrics()`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/render/Canvas.h"

namespace fw::text {

// Number of code points.
std::size_t length(std::string_view utf8);
// Byte offset of code point `index` (the size of the text when past the end).
std::size_t offset_of(std::string_view utf8, std::size_t index);
// Byte length of the code point starting at `offset` (1 for a stray byte).
std::size_t next_size(std::string_view utf8, std::size_t offset);
// Byte offset of the code point before `offset`.
std::size_t prev_offset(std::string_view utf8, std::size_t offset);
// The first `count` code points.
std::string_view head(std::string_view utf8, std::size_t count);
// Valid UTF-8 with control characters removed; a tab becomes a space, and so does a newline
// unless `keep_newlines`. Malformed sequences are dropped.
std::string clean(std::string_view utf8, bool keep_newlines);

// One laid-out line: its text and where it begins in the source, in code points not
// counting newlines (the characters a typewriter reveal counts).
struct Line {
  std::string text;
  std::size_t first_char = 0;
  double width = 0.0;
};

// Splits at newlines and, when `wrap` is set and `max_width` > 0, breaks lines at spaces to
// fit the width; a word wider than the width is broken between characters. Spaces at a
// break are dropped from the line ends (they still count in `first_char`).
std::vector<Line> break_lines(std::string_view utf8, const TextStyle& style, double max_width, bool wrap);

}  // namespace fw::text

/*
 * Walks UTF-8 text held as bytes, filters it, and breaks it into measured lines. The walking
 * helpers look only at continuation bytes and do not validate, while `clean` uses the strict
 * decoder to drop what is malformed. `break_lines` cuts the text at newlines and hands each
 * paragraph to `break_paragraph`, which measures candidate pieces through `metrics()` and appends
 * to one shared list.
 */
#include "framework/ui/Text.h"

namespace fw::text {

namespace {
// Continuation bytes have the bit pattern 10xxxxxx, so 0xA9 matches and the lead byte 0xC3 does
// not.
bool is_cont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of a well-formed sequence starting at `i`, or 0 when malformed.
std::size_t valid_size(std::string_view s, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t n;
  std::uint32_t cp;
  if (c < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. For C3 A9
  // the lead byte gives 3, and the loop below makes (3 << 6) | 0x29 = 0xE9.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char d = static_cast<unsigned char>(s[i + k]);
    if (!is_cont(d)) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  // Refuses overlong forms, such as E0 80 80, which decodes to 0, and values past U+10FFFF, which
  // a lead byte of F4 can still reach. The next line refuses the surrogate range.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return n;
}
}  // namespace

std::size_t length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if (!is_cont(c)) ++n;
  return n;
}

std::size_t next_size(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  std::size_t n = 1;
  while (i + n < s.size() && is_cont(static_cast<unsigned char>(s[i + n]))) ++n;
  return n;
}

std::size_t prev_offset(std::string_view s, std::size_t i) {
  if (i == 0) return 0;
  if (i > s.size()) i = s.size();
  --i;
  while (i > 0 && is_cont(static_cast<unsigned char>(s[i]))) --i;
  return i;
}

std::size_t offset_of(std::string_view s, std::size_t index) {
  std::size_t i = 0;
  while (index > 0 && i < s.size()) {
    i += next_size(s, i);
    --index;
  }
  return i;
}

std::string_view head(std::string_view s, std::size_t count) { return s.substr(0, offset_of(s, count)); }

std::string clean(std::string_view s, bool keep_newlines) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = valid_size(s, i);
    if (n == 0) {
      // Skips a single byte, so decoding resumes at the very next one: in E2 41 the E2 is dropped
      // and the A survives.
      ++i;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (n == 1 && (c < 0x20 || c == 0x7F)) {
      if (c == '\n')
        out += keep_newlines ? '\n' : ' ';
      else if (c == '\t')
        out += ' ';
    } else {
      out.append(s.substr(i, n));
    }
    i += n;
  }
  return out;
}

namespace {
double width_of(std::string_view s, const TextStyle& style) {
  return s.empty() ? 0.0 : metrics().text_size(std::string(s), style).x;
}

// Greedy: each line takes as many words as fit, each measured together with the spaces before it.
// If every character were 10 wide and `max_width` 50, "aa bb cc" would give "aa bb" starting at
// `first`, then "cc" at `first` + 6, the skipped space being counted.
void break_paragraph(std::string_view para, std::size_t first, const TextStyle& style, double max_width,
                     bool wrap, std::vector<Line>& out) {
  if (!wrap || max_width <= 0 || width_of(para, style) <= max_width) {
    out.push_back({std::string(para), first, width_of(para, style)});
    return;
  }
  std::size_t pos = 0;  // byte offset in para of the current line start
  std::size_t pos_char = first;
  while (pos < para.size()) {
    // Grow the line word by word.
    std::size_t end = pos;  // end of the last piece that fits
    std::size_t scan = pos;
    while (scan < para.size()) {
      std::size_t word_end = scan;
      while (word_end < para.size() && para[word_end] == ' ') ++word_end;
      while (word_end < para.size() && para[word_end] != ' ') word_end += next_size(para, word_end);
      if (width_of(para.substr(pos, word_end - pos), style) > max_width) break;
      end = word_end;
      scan = word_end;
    }
    if (end == pos) {
      // Not even one word fits: break it between characters (at least one character).
      std::size_t cut = pos + next_size(para, pos);
      while (cut < para.size()) {
        const std::size_t next = cut + next_size(para, cut);
        if (width_of(para.substr(pos, next - pos), style) > max_width) break;
        cut = next;
      }
      end = cut;
    }
    std::string_view line = para.substr(pos, end - pos);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    out.push_back({std::string(line), pos_char, width_of(line, style)});
    // Measured over the untrimmed piece, so spaces cut from the end of `line` still count and
    // `first_char` stays an index into the source.
    pos_char += length(para.substr(pos, end - pos));
    pos = end;
    // Spaces at the break belong to neither line.
    while (pos < para.size() && para[pos] == ' ') {
      ++pos;
      ++pos_char;
    }
  }
}
}  // namespace

// Gives at least one line: an empty text yields one empty line, and a text ending in a newline
// yields an empty last line.
std::vector<Line> break_lines(std::string_view s, const TextStyle& style, double max_width, bool wrap) {
  std::vector<Line> out;
  std::size_t start = 0;
  std::size_t first = 0;
  while (true) {
    const std::size_t nl = s.find('\n', start);
    const std::string_view para = s.substr(start, nl == std::string_view::npos ? s.npos : nl - start);
    break_paragraph(para, first, style, max_width, wrap, out);
    if (nl == std::string_view::npos) break;
    first += length(para);  // a newline is not a shown character
    start = nl + 1;
  }
  return out;
}

}  // namespace fw::text

/*
 * Turns tagged text into styled spans in one pass from left to right. The parser gathers plain
 * text in a buffer and keeps a stack of open tags. When a tag opens or closes, the buffer first
 * goes to the builder under the stack as it stood, and only then does the stack change. The
 * builder folds the stack into one style and alignment, extends or opens a span, and counts
 * characters. Brackets that form no valid tag join the buffer as text.
 */
#include "framework/ui/RichText.h"

#include <algorithm>
#include <cctype>

#include "framework/ui/Text.h"

namespace fw {

namespace {

struct Named {
  const char* name;
  unsigned rgb;
};
constexpr Named kNames[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},  {"blue", 0x0000FF},   {"fuchsia", 0xFF00FF},
    {"gray", 0x808080},   {"grey", 0x808080},   {"green", 0x008000},  {"lime", 0x00FF00},
    {"maroon", 0x800000}, {"navy", 0x000080},   {"orange", 0xFFA500}, {"pink", 0xFFC0CB},
    {"purple", 0x800080}, {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class Kind { Bold, Italic, Color, Font, Center, Fill };

struct Open {
  Kind kind;
  std::optional<Color> color;
  std::string font;
};

// The match is case-sensitive, so [B] stays as text, although colour names are accepted in either
// case.
std::optional<Kind> kind_of(std::string_view name) {
  if (name == "b") return Kind::Bold;
  if (name == "i") return Kind::Italic;
  if (name == "color") return Kind::Color;
  if (name == "font") return Kind::Font;
  if (name == "center") return Kind::Center;
  if (name == "fill") return Kind::Fill;
  return std::nullopt;
}

class Builder {
 public:
  std::vector<RichSpan> spans;
  std::size_t count = 0;

  void append(std::string_view s, const std::vector<Open>& stack) {
    RichStyle style;
    RichAlign align = RichAlign::Left;
    // Goes from the oldest open tag to the newest, so the innermost one wins: within
    // [color=red][color=blue] text is blue, and closing the inner tag brings red back.
    for (const Open& o : stack) {
      switch (o.kind) {
        case Kind::Bold: style.bold = true; break;
        case Kind::Italic: style.italic = true; break;
        case Kind::Color: style.color = o.color; break;
        case Kind::Font: style.font = o.font; break;
        case Kind::Center: align = RichAlign::Center; break;
        case Kind::Fill: align = RichAlign::Fill; break;
      }
    }
    // Tags that touch leave an empty buffer; stopping here keeps them from adding a line break or
    // an empty span.
    if (s.empty()) return;
    // A paragraph of another alignment begins on a line of its own.
    if (!spans.empty() && align != spans.back().align && !ends_line())
      put("\n", spans.back().style, spans.back().align);
    put(s, style, align);
  }

 private:
  bool ends_line() const {
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
      if (!it->text.empty()) return it->text.back() == '\n';
    return true;
  }
  // Extends the last span if style and alignment both match, else opens one whose first_char is
  // the count so far. Newlines are taken off the count, so "ab\ncd" adds 4.
  void put(std::string_view s, const RichStyle& style, RichAlign align) {
    if (spans.empty() || !(spans.back().style == style) || spans.back().align != align)
      spans.push_back({std::string(), style, align, count});
    spans.back().text.append(s);
    count += text::length(s) - static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
  }
};

}  // namespace

std::optional<Color> RichText::parse_color(std::string_view t) {
  std::string lower(t);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Named& n : kNames)
    if (lower == n.name) return Color::hex(n.rgb);
  // The '#' is optional and only one is removed: "fff" parses, "##fff" is left with four
  // characters and fails.
  if (!t.empty() && t.front() == '#') t.remove_prefix(1);
  if (t.size() != 3 && t.size() != 6 && t.size() != 8) return std::nullopt;
  int d[8] = {};
  for (std::size_t i = 0; i < t.size(); ++i)
    if ((d[i] = hex_digit(t[i])) < 0) return std::nullopt;
  // A single digit stands for itself doubled, which is a factor of 17: 8 becomes 136, or 0x88, and
  // f becomes 255.
  if (t.size() == 3) return Color(d[0] * 17 / 255.0, d[1] * 17 / 255.0, d[2] * 17 / 255.0);
  auto byte = [&](int i) { return (d[i] * 16 + d[i + 1]) / 255.0; };
  return Color(byte(0), byte(2), byte(4), t.size() == 8 ? byte(6) : 1.0);
}

RichText RichText::parse(std::string_view src) {
  // The views used below point into this string, so it has to live until parsing ends.
  const std::string clean = text::clean(src, true);
  std::string_view s = clean;
  Builder out;
  std::vector<Open> stack;
  std::string pending;  // plain text waiting for the next tag
  auto flush = [&] {
    out.append(pending, stack);
    pending.clear();
  };
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '[') {
      const std::size_t next = std::min(s.find('[', i), s.size());
      pending.append(s.substr(i, next - i));
      i = next;
      continue;
    }
    const std::size_t close = s.find(']', i + 1);
    const std::size_t reopen = s.find('[', i + 1);
    // Another '[' before the next ']' means this one opens no tag: in "[a[b]" the first bracket is
    // text and [b] still counts.
    if (close == std::string_view::npos || (reopen != std::string_view::npos && reopen < close)) {
      pending += '[';  // not a tag
      ++i;
      continue;
    }
    const std::string_view body = s.substr(i + 1, close - i - 1);
    bool taken = false;
    if (body == "lb" || body == "rb") {
      pending += body == "lb" ? '[' : ']';
      taken = true;
    } else if (!body.empty() && body.front() == '/') {
      if (auto k = kind_of(body.substr(1))) {
        auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const Open& o) { return o.kind == *k; });
        if (it != stack.rend()) {
          flush();
          // base() of a reverse iterator lies one past its element, so stepping on once first
          // gives the forward position of the matched entry. Tags opened after it stay: in
          // [b][i]x[/b]y, y is still italic.
          stack.erase(std::next(it).base());
          taken = true;
        }
      }
    } else {
      const std::size_t eq = body.find('=');
      const std::string_view name = body.substr(0, eq);
      const std::string_view arg = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
      if (auto k = kind_of(name)) {
        const bool wants_arg = *k == Kind::Color || *k == Kind::Font;
        // Colour and font need an '=', the other tags must not have one, so [color] and [b=1] both
        // stay as text.
        if (wants_arg == (eq != std::string_view::npos)) {
          Open o{*k, std::nullopt, {}};
          bool ok = true;
          if (*k == Kind::Color) ok = (o.color = parse_color(arg)).has_value();
          if (*k == Kind::Font) ok = !arg.empty() && (o.font = std::string(arg), true);
          if (ok) {
            flush();
            stack.push_back(std::move(o));
            taken = true;
          }
        }
      }
    }
    if (taken) {
      i = close + 1;
    } else {
      pending += '[';  // shown as written
      // Only the bracket is consumed; what follows it is scanned again as ordinary text.
      ++i;
    }
  }
  flush();
  RichText r;
  r.spans_ = std::move(out.spans);
  r.count_ = out.count;
  return r;
}

std::string RichText::plain_text() const {
  std::string s;
  for (const RichSpan& sp : spans_) s += sp.text;
  return s;
}

}  // namespace fw

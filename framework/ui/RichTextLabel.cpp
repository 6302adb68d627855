#include "framework/ui/RichTextLabel.h"

#include <algorithm>

#include "framework/ui/Text.h"
#include "framework/ui/Theme.h"

namespace fw {

RichTextLabel::RichTextLabel(std::string name, std::string bbcode) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Ignore);
  set_text(std::move(bbcode));
}

void RichTextLabel::set_text(std::string bbcode) {
  if (bbcode == source_ && !source_.empty()) return;
  source_ = std::move(bbcode);
  parsed_ = RichText::parse(source_);
  if (fit_content_) update_minimum_size();
}

double RichTextLabel::percent_visible() const {
  const int total = total_character_count();
  if (visible_chars_ < 0 || total == 0) return 1.0;
  return std::min(1.0, static_cast<double>(visible_chars_) / total);
}

void RichTextLabel::set_percent_visible(double p) {
  if (p >= 1.0) {
    visible_chars_ = -1;
    return;
  }
  visible_chars_ = static_cast<int>(std::floor(std::max(0.0, p) * total_character_count()));
}

void RichTextLabel::set_fit_content_height(bool on) {
  fit_content_ = on;
  update_minimum_size();
}

void RichTextLabel::set_font_size_override(std::optional<int> size) {
  size_override_ = size;
  if (fit_content_) update_minimum_size();
}

TextStyle RichTextLabel::style_for(const RichStyle& s) const {
  const Theme& t = theme();
  TextStyle st;
  const std::string& role = s.bold && s.italic ? t.rich_text.bold_italic_font
                            : s.bold           ? t.rich_text.bold_font
                            : s.italic         ? t.rich_text.italic_font
                                               : t.rich_text.normal_font;
  st.font = !s.font.empty() ? s.font : !role.empty() ? role : t.font;
  st.size = size_override_ ? *size_override_ : t.rich_text.font_size;
  st.color = s.color ? *s.color : color_override_ ? *color_override_ : t.rich_text.default_color;
  st.bold = s.bold;
  st.italic = s.italic;
  return st;
}

namespace {

// A run of text of one style that wrapping treats as a unit: spaces, or (part of) a word.
struct Atom {
  std::string text;
  std::size_t span;
  std::size_t first_char;
  double advance;  // how far the pen moves over it
  double width;    // how far its ink reaches from where it starts
  bool space;
  bool newline;
};

// How far the pen moves over `text`. The measured width of a text is how far its ink
// reaches, and the ink of a slanted face leans out past the pen at the end; spaces have no
// ink, so the text measured with a space after it, less that space, is the pen's travel.
// Runs of different styles that join are placed pen to pen, so the text shows no gap where
// it has none.
double pen_advance(const std::string& text, const TextStyle& style, double space_width) {
  if (text.empty()) return 0.0;
  if (text.back() == ' ') return metrics().text_size(text, style).x;
  return metrics().text_size(text + ' ', style).x - space_width;
}

}  // namespace

std::vector<RichTextLabel::Line> RichTextLabel::layout() const {
  const auto& spans = parsed_.spans();
  std::vector<TextStyle> styles;
  std::vector<double> space_widths;
  styles.reserve(spans.size());
  space_widths.reserve(spans.size());
  for (const RichSpan& s : spans) {
    styles.push_back(style_for(s.style));
    space_widths.push_back(metrics().text_size(" ", styles.back()).x);
  }
  const TextStyle base = style_for({});

  // Cut the spans into atoms.
  std::vector<Atom> atoms;
  for (std::size_t si = 0; si < spans.size(); ++si) {
    const std::string& t = spans[si].text;
    std::size_t ch = spans[si].first_char;
    std::size_t i = 0;
    while (i < t.size()) {
      if (t[i] == '\n') {
        atoms.push_back({"", si, ch, 0, 0, false, true});
        ++i;
        continue;
      }
      const bool space = t[i] == ' ';
      std::size_t j = i;
      while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
      std::string piece = t.substr(i, j - i);
      const std::size_t n = text::length(piece);
      const double w = metrics().text_size(piece, styles[si]).x;
      const double adv = space ? w : pen_advance(piece, styles[si], space_widths[si]);
      atoms.push_back({std::move(piece), si, ch, adv, w, space, false});
      ch += n;
      i = j;
    }
  }

  std::vector<Line> lines;
  std::vector<bool> paragraph_end;
  std::vector<RichAlign> aligns;
  const double max_w = size().x;
  Line cur;
  double x = 0;  // the pen on the current line
  RichAlign cur_align = spans.empty() ? RichAlign::Left : spans.front().align;
  std::size_t last_span = static_cast<std::size_t>(-1);
  std::vector<std::size_t> piece_spans;  // the span of each piece of the current line
  bool after_wrap = false;               // spaces that open a wrapped line are dropped
  auto add_piece = [&](const std::string& text, std::size_t si, std::size_t first, double advance) {
    // Justified lines keep words and spaces apart so the spaces can widen.
    if (!cur.pieces.empty() && last_span == si && spans[si].align != RichAlign::Fill) {
      cur.pieces.back().text += text;
    } else {
      cur.pieces.push_back({text, styles[si], x, first, 0.0});
      piece_spans.push_back(si);
    }
    last_span = si;
    x += advance;
  };
  auto end_line = [&](bool para_end) {
    // Spaces at the end of a wrapped line take no room.
    while (!cur.pieces.empty()) {
      Piece& last = cur.pieces.back();
      const std::size_t keep = last.text.find_last_not_of(' ');
      if (keep == std::string::npos) {
        cur.pieces.pop_back();
        piece_spans.pop_back();
        continue;
      }
      last.text.resize(keep + 1);
      break;
    }
    // Each piece is drawn as one text: measure it whole and start it where the pen left the
    // one before.
    double pen = 0;
    for (std::size_t i = 0; i < cur.pieces.size(); ++i) {
      Piece& p = cur.pieces[i];
      p.x = pen;
      p.width = metrics().text_size(p.text, p.style).x;
      pen += pen_advance(p.text, p.style, space_widths[piece_spans[i]]);
    }
    lines.push_back(std::move(cur));
    paragraph_end.push_back(para_end);
    aligns.push_back(cur_align);
    cur = Line{};
    piece_spans.clear();
    x = 0;
    last_span = static_cast<std::size_t>(-1);
    after_wrap = !para_end;
  };

  for (std::size_t a = 0; a < atoms.size();) {
    const Atom& at = atoms[a];
    if (cur.pieces.empty() && x == 0) cur_align = spans[at.span].align;
    if (at.newline) {
      end_line(true);
      ++a;
      continue;
    }
    if (at.space) {
      if (!cur.pieces.empty() || !after_wrap) add_piece(at.text, at.span, at.first_char, at.advance);
      ++a;
      continue;
    }
    // A word may run over several spans: measure it whole, from the pen to the end of the
    // ink of its last part.
    std::size_t b = a;
    double word_w = 0;
    while (b < atoms.size() && !atoms[b].space && !atoms[b].newline) {
      word_w += atoms[b].advance;
      ++b;
    }
    word_w += atoms[b - 1].width - atoms[b - 1].advance;
    if (max_w > 0 && x + word_w > max_w && !cur.pieces.empty()) end_line(false);
    if (max_w > 0 && word_w > max_w) {
      // Wider than the whole line: break between characters.
      for (std::size_t k = a; k < b; ++k) {
        const Atom& w = atoms[k];
        std::size_t off = 0;
        std::size_t ch = w.first_char;
        while (off < w.text.size()) {
          const std::size_t n = text::next_size(w.text, off);
          const std::string one = w.text.substr(off, n);
          const double cw = metrics().text_size(one, styles[w.span]).x;
          if (x + cw > max_w && !cur.pieces.empty()) end_line(false);
          add_piece(one, w.span, ch, pen_advance(one, styles[w.span], space_widths[w.span]));
          off += n;
          ++ch;
        }
      }
    } else {
      for (std::size_t k = a; k < b; ++k)
        add_piece(atoms[k].text, atoms[k].span, atoms[k].first_char, atoms[k].advance);
    }
    a = b;
  }
  if (!cur.pieces.empty() || lines.empty() || (!atoms.empty() && atoms.back().newline)) end_line(true);

  // Heights, vertical positions and alignment.
  const double gap = theme().rich_text.line_spacing;
  double y = 0;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    Line& l = lines[li];
    double h = 0;
    for (const Piece& p : l.pieces) h = std::max(h, metrics().line_height(p.style));
    if (h == 0) h = metrics().line_height(base);
    l.height = h;
    l.y = y;
    y += h + gap;
    double width = 0;
    for (const Piece& p : l.pieces) width = std::max(width, p.x + p.width);
    const double spare = std::max(0.0, max_w - width);
    if (aligns[li] == RichAlign::Center) {
      l.x = std::floor(spare * 0.5);
    } else if (aligns[li] == RichAlign::Fill && !paragraph_end[li] && spare > 0) {
      // Justify: widen the spaces between words.
      std::size_t gaps = 0;
      for (const Piece& p : l.pieces)
        gaps += static_cast<std::size_t>(std::count(p.text.begin(), p.text.end(), ' '));
      if (gaps > 0) {
        const double extra = spare / static_cast<double>(gaps);
        double shift = 0;
        for (Piece& p : l.pieces) {
          p.x += shift;
          shift += extra * static_cast<double>(std::count(p.text.begin(), p.text.end(), ' '));
        }
      }
    }
  }
  return lines;
}

double RichTextLabel::content_height() const {
  const auto ls = layout();
  if (ls.empty()) return 0.0;
  return ls.back().y + ls.back().height;
}

Vec2 RichTextLabel::get_minimum_size() const { return fit_content_ ? Vec2(0, content_height()) : Vec2{}; }

void RichTextLabel::size_changed() {
  if (fit_content_) update_minimum_size();
}

void RichTextLabel::draw(Canvas& canvas) {
  for (const Line& l : layout()) {
    for (const Piece& p : l.pieces) {
      std::string_view shown = p.text;
      if (visible_chars_ >= 0) {
        const long room = static_cast<long>(visible_chars_) - static_cast<long>(p.first_char);
        if (room <= 0) return;
        shown = text::head(shown, static_cast<std::size_t>(room));
      }
      if (shown.empty()) continue;
      // Smaller text sits on the line's bottom, near a shared baseline.
      const double dy = l.height - metrics().line_height(p.style);
      canvas.draw_text(std::string(shown), {l.x + p.x, l.y + dy}, p.style);
    }
  }
}

}  // namespace fw

/*
 * Turns drawing calls into plain records with the current transform and modulation already
 * applied, and estimates text sizes when no other Metrics is installed. The drawing methods reduce
 * their shape to a rectangle and pass it to `add`, dropping radii, widths and source parts.
 * `draw_text` also asks `metrics()` for its box, so a recorded text rectangle depends on what
 * `set_metrics` last installed.
 */
#include "framework/render/Canvas.h"

namespace fw {

namespace {
// Not owned: nothing here deletes it, so an installed object must stay alive until it is replaced
// or reset with null.
const Metrics* g_metrics = nullptr;
}

Vec2 Metrics::texture_size(const std::string&) const { return {0, 0}; }

Vec2 Metrics::text_size(const std::string& utf8, const TextStyle& style) const {
  // Count code points, not bytes, so accented text is not over-estimated.
  std::size_t glyphs = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++glyphs;
  // Four code points at size 32 give 4 * 32 * 0.52 = 66.56 wide and 40 high.
  return {static_cast<double>(glyphs) * style.size * 0.52, line_height(style)};
}

double Metrics::line_height(const TextStyle& style) const { return style.size * 1.25; }

const Metrics& metrics() {
  static Metrics estimating;
  return g_metrics ? *g_metrics : estimating;
}

void set_metrics(const Metrics* m) { g_metrics = m; }

void RecordingCanvas::add(std::string kind, const Rect2& rect, const Color& color, std::string text) {
  const Vec2 p = transform_.apply(rect.position);
  const Vec2 s = transform_.apply_vector(rect.size);
  calls.push_back({std::move(kind), Rect2(p, s), modulate_ * color, std::move(text)});
}

void RecordingCanvas::fill_rect(const Rect2& rect, const Color& color) { add("rect", rect, color); }
void RecordingCanvas::fill_rounded_rect(const Rect2& rect, double, const Color& color) {
  add("rounded", rect, color);
}
void RecordingCanvas::stroke_rounded_rect(const Rect2& rect, double, double, const Color& color) {
  add("stroke", rect, color);
}
void RecordingCanvas::fill_circle(Vec2 c, double r, const Color& color) {
  add("circle", Rect2(c - Vec2(r, r), Vec2(2 * r, 2 * r)), color);
}
void RecordingCanvas::draw_line(Vec2 from, Vec2 to, double, const Color& color) {
  // The size is the signed step to the end point: (10, 10) to (4, 30) gives (-6, 20) before the
  // transform.
  add("line", Rect2(from, to - from), color);
}
void RecordingCanvas::draw_texture(const std::string& path, const Rect2& dest, const Color& tint,
                                   std::optional<Rect2>) {
  add("texture", dest, tint, path);
}
void RecordingCanvas::draw_gradient(const Rect2& rect, const GradientTexture&, bool) {
  add("gradient", rect, {});
}
void RecordingCanvas::draw_text(const std::string& utf8, Vec2 pos, const TextStyle& style) {
  add("text", Rect2(pos, metrics().text_size(utf8, style)), style.color, utf8);
}
void RecordingCanvas::push_clip(const Rect2& rect) { add("clip", rect, {}); }
void RecordingCanvas::pop_clip() { add("unclip", {}, {}); }

}  // namespace fw

#include "game/TableContent/SauceLevel.h"
#include "game/system/Assists.h"

#include <algorithm>
#include <cmath>

#include "framework/render/Canvas.h"
#include "game/IngredientsManager.h"

namespace game {

using fw::Value;

namespace {

constexpr fw::Color kInk = fw::Color::hex(0x2B2320);
constexpr fw::Color kCream = fw::Color::hex(0xF6EBD9);

fw::TextStyle tag_style(int size) {
  fw::TextStyle style;
  style.size = size;
  style.color = kInk;
  style.bold = true;
  return style;
}

std::string tag_text(const SauceLevel::Band& b) {
  return SauceLevel::soup_name(b.soup) + "  " + std::to_string(b.units());
}

// Where a chart entry's stop goes.
double entry_offset(const Value& entry) {
  const double normalized = entry["amount"].as_real() / 100.0;
  return normalized == 0.0 ? 1.0 : 1.0 - normalized;
}

}  // namespace

int SauceLevel::Band::units() const { return static_cast<int>(std::lround((to - from) * 100.0)); }

SauceLevel::SauceLevel(std::string name) : fw::Control(std::move(name)) {
  texture_.edit_gradient().set_interpolation(fw::Gradient::Interpolation::Constant);
  texture_.set_width(200);
  set_mouse_filter(fw::MouseFilter::Ignore);
}

Value SauceLevel::color_value(const fw::Color& c) { return Value::List{c.r, c.g, c.b, c.a}; }

fw::Color SauceLevel::to_color(const Value& v) {
  if (!v.is_list() || v.size() < 3) return {1, 1, 1, 1};
  return {v.at(0).as_real(), v.at(1).as_real(), v.at(2).as_real(), v.size() > 3 ? v.at(3).as_real() : 1.0};
}

std::string SauceLevel::soup_name(std::string_view soup) { return IngredientsManager::display_name(soup); }

fw::Gradient SauceLevel::chart_gradient(const Value& table) {
  fw::Gradient g(fw::Gradient::Interpolation::Constant);
  for (const auto& [soup, entry] : table.as_table())
    g.add_point(entry_offset(entry), to_color(entry["color"]));
  return g;
}

std::vector<SauceLevel::Band> SauceLevel::chart_bands(const Value& table) {
  std::vector<Band> stops;
  for (const auto& [soup, entry] : table.as_table())
    stops.push_back({soup, entry_offset(entry), 1.0, to_color(entry["color"])});
  // Stable, like the gradient: of stops at one offset the last added shows.
  std::stable_sort(stops.begin(), stops.end(), [](const Band& a, const Band& b) { return a.from < b.from; });
  std::vector<Band> bands;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    Band b = stops[i];
    b.to = i + 1 < stops.size() ? stops[i + 1].from : 1.0;
    if (b.to > b.from) bands.push_back(std::move(b));
  }
  return bands;
}

void SauceLevel::display_value(const Value& table) {
  texture_.set_gradient(chart_gradient(table));
  bands_ = chart_bands(table);
}

void SauceLevel::draw(fw::Canvas& canvas) {
  const fw::Vec2 sz = size();
  const fw::Rect2 chart{{0, 0}, sz};
  // A soft flat shadow, the bands, the separators between them, then the outline on top.
  canvas.fill_rounded_rect({{6, 6}, sz}, corner_radius, kInk.with_alpha(0.18));
  canvas.fill_rounded_rect(chart, corner_radius, kCream);
  // Offset 0 is the chart's foot, as the serving bowl's bar fills from its foot: poured band by
  // band from the bottom up, the bar comes to look like the chart. The bands are the step
  // gradient's visible steps, drawn as boxes so the chart stands the right way up.
  const double inner_h = sz.y - 6;
  const auto y_of = [&](double offset) { return 3 + (1.0 - offset) * inner_h; };
  if (!bands_.empty()) {
    canvas.push_clip(chart);
    for (std::size_t i = 0; i < bands_.size(); ++i) {
      const Band& b = bands_[i];
      // Below the first stop the gradient holds its first colour.
      const double from = i == 0 ? 0.0 : b.from;
      canvas.fill_rect({{3, y_of(b.to)}, {sz.x - 6, y_of(from) - y_of(b.to)}}, b.color);
    }
    canvas.pop_clip();
  }
  for (std::size_t i = 1; i < bands_.size(); ++i) {
    const double y = y_of(bands_[i].from);
    canvas.draw_line({3, y}, {sz.x - 3, y}, 2.0, kInk.with_alpha(0.35));
  }
  canvas.stroke_rounded_rect(chart, corner_radius, 4.0, kInk);

  if (!show_labels || bands_.empty()) return;
  fw::TextStyle style = tag_style(assists().scaled(label_font_size));
  for (const Tag& t : tags()) {
    const fw::Rect2& tag = t.rect;
    const double h = tag.size.y;
    canvas.draw_line({sz.x, t.band_middle}, {tag.position.x, tag.position.y + h * 0.5}, 2.0,
                     kInk.with_alpha(0.6));
    canvas.fill_rounded_rect({tag.position + fw::Vec2{3, 3}, tag.size}, h * 0.5, kInk.with_alpha(0.18));
    canvas.fill_rounded_rect(tag, h * 0.5, kCream);
    canvas.stroke_rounded_rect(tag, h * 0.5, 2.0, kInk);
    canvas.fill_circle({tag.position.x + h * 0.5, tag.position.y + h * 0.5}, h * 0.5 - 5,
                       t.color.with_alpha(1.0));
    canvas.draw_text(t.text, {tag.position.x + h + 4, tag.position.y + 4}, style);
  }
}

std::vector<SauceLevel::Tag> SauceLevel::tags() const {
  std::vector<Tag> out;
  if (bands_.empty()) return out;
  const fw::Vec2 sz = size();
  const double inner_h = sz.y - 6;
  const auto y_of = [&](double offset) { return 3 + (1.0 - offset) * inner_h; };
  // Tags beside the bands, pushed apart where narrow bands sit close together.
  const fw::TextStyle style = tag_style(assists().scaled(label_font_size));
  const double tag_h = fw::metrics().line_height(style) + 8;
  // Laid out from the chart's top down, which is the last band first.
  std::vector<double> tops(bands_.size());
  double lowest = 0;
  for (std::size_t n = 0; n < bands_.size(); ++n) {
    const std::size_t i = bands_.size() - 1 - n;
    const double mid = y_of((bands_[i].from + bands_[i].to) * 0.5);
    double top = mid - tag_h * 0.5;
    if (n > 0) top = std::max(top, lowest + tag_h + 3);
    tops[i] = lowest = top;
  }
  const double overflow = lowest + tag_h - sz.y;
  if (overflow > 0)
    for (double& t : tops) t -= overflow;
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const Band& b = bands_[i];
    const std::string text = tag_text(b);
    const double text_w = fw::metrics().text_size(text, style).x;
    out.push_back({.rect = {{sz.x + label_gap, tops[i]}, {text_w + tag_h + 12, tag_h}},
                   .text = text,
                   .band_middle = y_of((b.from + b.to) * 0.5),
                   .color = b.color});
  }
  return out;
}

}  // namespace game

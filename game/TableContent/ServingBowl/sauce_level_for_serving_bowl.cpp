#include "game/TableContent/ServingBowl/sauce_level_for_serving_bowl.h"

#include <cstdio>

#include "framework/ui/Label.h"
#include "framework/ui/ProgressBar.h"
#include "game/BowlManager.h"
#include "game/Services.h"
#include "game/TableContent/sauce_level.h"

namespace game {

namespace {

// The soup colours of the serving bowl are the chart colours at this opacity.
constexpr double kSoupAlpha = 0.392157;
// Where no level was recorded the bar shows through.
constexpr fw::Color kNoLevel{1, 1, 1, 0};

// The gradient's positions with their level texts. The position grows by 0.01 while it is not
// above 1.0; the sum passes 1.0 just after 0.99, so there are exactly one hundred. They never
// change, so they are worked out once.
const std::vector<std::pair<double, std::string>>& gradient_positions() {
  static const std::vector<std::pair<double, std::string>> positions = [] {
    std::vector<std::pair<double, std::string>> out;
    for (double p = 0.0; p <= 1.0; p += 0.01)
      out.emplace_back(p, sauce_level_for_serving_bowl::level_text(p));
    return out;
  }();
  return positions;
}

}  // namespace

sauce_level_for_serving_bowl::sauce_level_for_serving_bowl(std::string name) : fw::Control(std::move(name)) {
  background_->edit_gradient().set_interpolation(fw::Gradient::Interpolation::Linear);
  background_->edit_gradient().reserve(100);
  background_->set_width(200);
  gradient_dict.reserve(100);
}

fw::Color sauce_level_for_serving_bowl::soup_color(const std::string& soup) {
  return sauce_level::chart_color(soup).with_alpha(kSoupAlpha);
}

std::string sauce_level_for_serving_bowl::level_text(double level) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", level);
  std::string s(buf);
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

fw::Color sauce_level_for_serving_bowl::blend(std::optional<fw::Color>& initial, const fw::Color& end,
                                              int fill) {
  const double ratio = fill / 200.0;
  if (!initial || *initial == end) initial = end;
  const fw::Color towards = fw::lerp(*initial, end, kBlendStep);
  const fw::Color current = fw::lerp(*initial, towards, ratio);
  initial = current;
  return current;
}

fw::Color sauce_level_for_serving_bowl::pour(const std::string& soup, int fill) {
  const fw::Color end = soup_color(soup);
  current_color = blend(initial_color, end, fill);
  value_ = fill / 100.0;
  if (fw::ProgressBar* b = bar()) b->set_value(value_);

  // Drawn fully opaque: the recorded alpha is the soup's plus one.
  fw::Color recorded = end;
  recorded.a += 1.0;
  std::string level = level_text(value_);
  if (auto it = level_index_.find(level); it != level_index_.end()) {
    gradient_dict[it->second].second = recorded;
  } else {
    level_index_.emplace(level, gradient_dict.size());
    gradient_dict.emplace_back(std::move(level), recorded);
  }

  rebuild_gradient();
  return current_color;
}

const fw::Color* sauce_level_for_serving_bowl::level_color(const std::string& level) const {
  auto it = level_index_.find(level);
  return it == level_index_.end() ? nullptr : &gradient_dict[it->second].second;
}

void sauce_level_for_serving_bowl::rebuild_gradient() {
  fw::Gradient& g = background_->edit_gradient();
  g.clear();
  for (const auto& [p, text] : gradient_positions()) {
    const fw::Color* c = level_color(text);
    g.add_point(p, c ? *c : kNoLevel);
  }
}

void sauce_level_for_serving_bowl::clear_levels() {
  gradient_dict.clear();
  level_index_.clear();
  rebuild_gradient();
}

double sauce_level_for_serving_bowl::value() const { return value_; }

fw::ProgressBar* sauce_level_for_serving_bowl::bar() const {
  // The level logic also runs without its bar (unit tests make the script alone).
  return find_as<fw::ProgressBar>("Bar");
}

void sauce_level_for_serving_bowl::process(double) {
  const int units = bowl_manager().sauce_fill_amount;
  if (units == shown_units_) return;
  // The readout is optional: the level logic also runs without it.
  if (auto* label = find_as<fw::Label>("Units")) {
    label->set_text(std::to_string(units) + " / " + std::to_string(BowlManager::kFullSoupBar));
    shown_units_ = units;
  }
}

void sauce_level_for_serving_bowl::enter_tree() {
  value_ = 0.0;
  shown_units_ = -1;
  if (fw::ProgressBar* b = bar()) {
    b->set_value(0.0);
    b->set_background_gradient(background_);
  }
  clear_levels();
  if (subscription_.connected()) return;
  subscription_ = bowl_manager().sauce_added2.connect(
      [this](const std::string& soup) {
        bowl_manager().sauce_color = pour(soup, bowl_manager().sauce_fill_amount);
      },
      this);
}

}  // namespace game

// sauce_level_for_serving_bowl: the serving bowl's soup bar. Each poured unit blends the
// bowl's soup colour a little towards the soup being poured, and records that soup's colour
// at the bar's new level; the bar's background is a gradient of those levels, rebuilt on every
// unit, so the bar shows, level by level, which soup went in.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Math.h"
#include "framework/render/GradientTexture.h"
#include "framework/ui/Control.h"

namespace fw {
class ProgressBar;
}

namespace game {

class sauce_level_for_serving_bowl : public fw::Control {
 public:
  // Each unit moves the blend this share of the way towards the poured soup (before the
  // fill ratio is applied).
  static constexpr double kBlendStep = 0.09;

  explicit sauce_level_for_serving_bowl(std::string name = "sauce_level_for_serving_bowl");

  // Where the next blend starts; empty until the first unit of this bowl.
  std::optional<fw::Color> initial_color;
  // The last blended colour.
  fw::Color current_color{1, 1, 1, 0};
  // Level text ("0.07") -> the colour recorded there, in the order poured. Written only through
  // pour and clear_levels, which keep its index.
  std::vector<std::pair<std::string, fw::Color>> gradient_dict;

  // The serving bowl's colour of a soup: its chart colour, translucent.
  static fw::Color soup_color(const std::string& soup);
  // A level written as text: at most six decimals, no trailing zeros or point ("0.5", "0").
  static std::string level_text(double level);
  // One unit of blending from `initial` towards `end` at fill `fill`; updates `initial` and
  // returns the new blend.
  static fw::Color blend(std::optional<fw::Color>& initial, const fw::Color& end, int fill);

  // Records one unit of `soup` at fill `fill` (1 to 99): blend, bar value, level, gradient.
  // Returns the blended colour, which the bowl publishes.
  fw::Color pour(const std::string& soup, int fill);
  // Empties the level table and rebuilds the background (fully transparent).
  void clear_levels();
  // One hundred points at 0.00, 0.01, ... 0.99: the recorded colour where a level was
  // recorded, transparent white elsewhere.
  void rebuild_gradient();

  const fw::Color* level_color(const std::string& level) const;
  const fw::GradientTexture& background() const { return *background_; }
  // The bar's value, 0 to 1.
  double value() const;

  void enter_tree() override;
  // Keeps the units readout beside the bar ("37 / 100") at the bowl's fill, the unit that
  // fills the bar included.
  void process(double dt) override;

 private:
  fw::ProgressBar* bar() const;

  // Shared with the bar, which shows it as its background.
  std::shared_ptr<fw::GradientTexture> background_ = std::make_shared<fw::GradientTexture>();
  double value_ = 0.0;
  int shown_units_ = -1;
  fw::Connection subscription_;
  // Where each level of gradient_dict sits in it.
  std::unordered_map<std::string, std::size_t> level_index_;
};

}  // namespace game

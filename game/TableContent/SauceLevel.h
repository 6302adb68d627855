// SauceLevel: the order chart inside an order bowl's soup part. It shows the ordered soups as
// stacked colour bands of a step gradient, offset 0 at the bottom, and tags each visible band
// with the soup's name and units so the order reads without knowing the colours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Math.h"
#include "framework/core/Value.h"
#include "framework/render/GradientTexture.h"
#include "framework/ui/Control.h"

namespace game {

class SauceLevel : public fw::Control {
 public:
  // One soup's band of the chart, between two offsets.
  struct Band {
    std::string soup;
    double from = 0.0;
    double to = 0.0;
    fw::Color color;
    int units() const;
  };

  explicit SauceLevel(std::string name = "SauceLevel");

  // Draws the chart of `table`: soup key -> {"amount": 0 to 100, "color": colour}, walked in
  // its order. A soup with amount 0 sits at offset 1.0; any other at 1 - amount / 100.
  void display_value(const fw::Value& table);

  // The step gradient display_value builds.
  static fw::Gradient chart_gradient(const fw::Value& table);
  // The bands of a chart table, from offset 0 up; soups at the same offset as a later one, and
  // those at 1.0, have no height and are left out.
  static std::vector<Band> chart_bands(const fw::Value& table);

  const fw::GradientTexture& texture() const { return texture_; }
  const std::vector<Band>& bands() const { return bands_; }

  // The name a player reads for a soup key ("Dashi stock"); the key itself when unknown.
  static std::string soup_name(std::string_view soup);
  // Colours are kept in records as [r, g, b, a].
  static fw::Value color_value(const fw::Color& c);
  static fw::Color to_color(const fw::Value& v);

  // Look of the chart, set by the builder.
  double corner_radius = 10.0;
  double label_gap = 14.0;  // between the chart's right edge and its tags
  int label_font_size = 20;
  bool show_labels = true;
  // One band's tag as drawn, in the chart's own coordinates.
  struct Tag {
    fw::Rect2 rect;
    std::string text;
    double band_middle = 0.0;  // where its leader line leaves the chart
    fw::Color color;
  };
  // The tags of the shown bands, in band order.
  std::vector<Tag> tags() const;

  void draw(fw::Canvas& canvas) override;

 private:
  fw::GradientTexture texture_;
  std::vector<Band> bands_;
};

}  // namespace game

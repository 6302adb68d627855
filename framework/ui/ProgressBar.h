// ProgressBar: a Range shown as a filled bar over a background. The background is the
// theme's style box, a flat colour, or a GradientTexture stretched along the fill direction
// (offset 0 where the fill starts); a colour or a gradient takes the style box's shape, with
// its rounded corners, outline and shadow. The fill colour can be set per bar.
#pragma once

#include <memory>
#include <optional>

#include "framework/render/GradientTexture.h"
#include "framework/ui/FillMode.h"
#include "framework/ui/Range.h"

namespace fw {

class ProgressBar : public Range {
 public:
  explicit ProgressBar(std::string name = {});

  FillMode fill_mode() const { return fill_mode_; }
  void set_fill_mode(FillMode m) { fill_mode_ = m; }
  // Null = the theme's fill colour.
  const std::optional<Color>& fill_color() const { return fill_color_; }
  void set_fill_color(std::optional<Color> c) { fill_color_ = c; }
  // A flat background colour in place of the theme's (and of a gradient).
  void set_background_color(std::optional<Color> c);
  const std::optional<Color>& background_color() const { return background_color_; }
  // A gradient background; null returns to the flat or themed one. The bar shares the
  // texture, so changing the texture later shows at once.
  void set_background_gradient(std::shared_ptr<const GradientTexture> gradient);
  const std::shared_ptr<const GradientTexture>& background_gradient() const { return gradient_; }
  // Shows the value as a percentage in the middle of the bar.
  bool show_percentage() const { return show_percentage_; }
  void set_show_percentage(bool on);

  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;

 private:
  FillMode fill_mode_ = FillMode::LeftToRight;
  std::optional<Color> fill_color_;
  std::optional<Color> background_color_;
  std::shared_ptr<const GradientTexture> gradient_;
  bool show_percentage_ = false;
};

}  // namespace fw

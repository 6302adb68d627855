// food_visual: one ingredient shown in a bowl or an order slot, a single image that pops in
// as it lands. The drink, condiment and noodle visuals are the same element at other sizes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/TextureRect.h"

namespace fw {
class SceneTree;
}

namespace game {

class food_visual : public fw::TextureRect {
 public:
  explicit food_visual(std::string name = "food_visual");

  // The scale the visual settles at once the pop is over.
  void set_display_scale(double s);
  double display_scale() const { return display_scale_; }
  // Part of the landing pop, 0 to 1 and a little beyond; multiplies the display scale.
  void set_pop(double p);

  // Names the ingredient `key` for a player resting the pointer on it, as the table's
  // buttons do ("Corn").
  void name_on_hover(const std::string& key);

  void ready() override;

  // The element tree of a visual of `size`, with its pop animation of `pop_length` seconds.
  static std::unique_ptr<food_visual> build(std::unique_ptr<food_visual> visual, fw::Vec2 size,
                                            double pop_length);
  static std::unique_ptr<fw::Node> build_scene();

  // Instances the visual scene `scene` from `tree`'s registry, showing `texture`, and adds it
  // centred in `holder` at `scale`. Null when the scene is not a visual.
  static food_visual* place(fw::SceneTree& tree, fw::Node& holder, std::string_view scene,
                            const std::string& texture, double scale = 1.0);

 private:
  void apply_scale();

  double display_scale_ = 1.0;
  double pop_ = 1.0;
};

}  // namespace game

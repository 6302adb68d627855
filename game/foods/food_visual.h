// food_visual: one ingredient shown in a bowl or an order slot, a single image that pops in
// as it lands. The drink, condiment and noodle visuals are the same element at other sizes,
// each registered under its own identifier (kKinds).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/TextureRect.h"

namespace fw {
class SceneRegistry;
class SceneTree;
}  // namespace fw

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

  // One kind of visual: its identifier, the element's name, its size, and how long its pop
  // lasts.
  struct Kind {
    const char* id;
    const char* name;
    fw::Vec2 size;
    double pop_length;
  };
  static constexpr std::array<Kind, 4> kKinds{{
      {"game/foods/food_visual", "food_visual", {96, 96}, 0.28},  // a topping
      {"game/foods/DrinkVisual", "DrinkVisual", {88, 88}, 0.3},
      // A condiment, and the noodle on an order card.
      {"game/foods/CondimentVisual", "CondimentVisual", {80, 80}, 0.3},
      // The noodles served into the serving bowl, a heap that fills its middle.
      {"game/foods/NoodleVisual", "NoodleVisual", {190, 172}, 0.3},
  }};

  // The element tree of a visual of `kind`, with its pop animation.
  static std::unique_ptr<fw::Node> build_scene(const Kind& kind);
  static void register_in(fw::SceneRegistry& registry);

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

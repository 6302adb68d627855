// Tsubane's figure scenes: the slim figure she walks in with, and one per body stage (the last
// two stages share the largest figure).
#include "game/figures/CustomerFigure.h"

namespace game {

void register_tsubane_figures(fw::SceneRegistry& registry) {
  const std::string parts = "assets/characters/Tsubane/";
  const std::string eating = "assets/tsubane_animation/eating_animation/";
  const struct {
    std::string id;
    int stage;
  } scenes[] = {
      {"assets/tsubane_animation/idle_animation/tsubane_idle_slim", 0},
      {eating + "tsubane_eating_slim", 0},
      {eating + "tsubane_eating_curvy", 1},
      {eating + "tsubane_eating_fat", 2},
      {eating + "tsubane_eating_obese", 3},
      {eating + "tsubane_eating_montrosity", 4},
  };
  for (const auto& s : scenes) {
    const std::string name = s.id.substr(s.id.rfind('/') + 1);
    const FigureLook look{parts, s.stage};
    registry.add(s.id, [name, look] { return build_customer_figure(name, look); });
  }
}

}  // namespace game

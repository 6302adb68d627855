// Marumi's figure scenes: the slim figure she walks in with, and one per body stage (the last
// two stages share the largest figure).
#include "game/figures/CustomerFigure.h"

namespace game {

void register_marumi_figures(fw::SceneRegistry& registry) {
  const std::string parts = "assets/characters/Marumi/";
  const struct {
    const char* id;
    int stage;
  } scenes[] = {
      {"animation/_wip/marumi_idle_slim", 0},    {"animation/_wip/marumi_eating_slim", 0},
      {"animation/_wip/marumi_eating_curvy", 1}, {"animation/_wip/marumi_eating_fat", 2},
      {"animation/_wip/marumi_eating_obese", 3}, {"animation/_wip/marumi_monstrosity", 4},
  };
  for (const auto& s : scenes) {
    const std::string id = s.id;
    const std::string name = id.substr(id.rfind('/') + 1);
    const FigureLook look{parts, s.stage};
    registry.add(id, [name, look] { return build_customer_figure(name, look); });
  }
}

}  // namespace game

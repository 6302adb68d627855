/*
 * Hands a fresh CondimentVisual, 80 by 80, to food_visual's shared builder.
 */
#include "game/foods/CondimentVisual.h"

namespace game {

std::unique_ptr<fw::Node> CondimentVisual::build_scene() {
  return food_visual::build(std::make_unique<CondimentVisual>(), {80, 80}, 0.3);
}

}  // namespace game

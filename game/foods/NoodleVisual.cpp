/*
 * Hands a fresh NoodleVisual, 190 by 172, to food_visual's shared builder.
 */
#include "game/foods/NoodleVisual.h"

namespace game {

std::unique_ptr<fw::Node> NoodleVisual::build_scene() {
  return food_visual::build(std::make_unique<NoodleVisual>(), {190, 172}, 0.3);
}

}  // namespace game

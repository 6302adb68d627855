/*
 * Hands a fresh DrinkVisual, 88 by 88, to food_visual's shared builder.
 */
#include "game/foods/DrinkVisual.h"

namespace game {

std::unique_ptr<fw::Node> DrinkVisual::build_scene() {
  return food_visual::build(std::make_unique<DrinkVisual>(), {88, 88}, 0.3);
}

}  // namespace game

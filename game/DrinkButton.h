// DrinkButton: a drink button of the preparation table: an IngredientButton that sends its
// pick to the gate as "drink".
#pragma once

#include "game/IngredientButton.h"

namespace game {

class DrinkButton : public IngredientButton {
 public:
  DrinkButton() : IngredientButton("drink") {}
};

}  // namespace game

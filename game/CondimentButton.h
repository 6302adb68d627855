// CondimentButton: a condiment button of the preparation table: an IngredientButton that sends its
// pick to the gate as "condiments".
#pragma once

#include "game/IngredientButton.h"

namespace game {

class CondimentButton : public IngredientButton {
 public:
  CondimentButton() : IngredientButton("condiments") {}
};

}  // namespace game

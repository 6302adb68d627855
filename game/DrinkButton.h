// DrinkButton: a drink button of the preparation table: an IngredientButton that sends its
// pick to the gate as "drink".
#pragma once

#include "game/IngredientButton.h"

namespace game {

class DrinkButton : public IngredientButton {
 public:
  static constexpr const char* kId = "game/DrinkButton";
  DrinkButton() : IngredientButton("drink") {}
  static std::unique_ptr<fw::Node> build_scene() {
    return dress(std::make_unique<DrinkButton>(), {92, 92}, "tap.wav");
  }
};

}  // namespace game

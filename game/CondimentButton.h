// CondimentButton: a condiment button of the preparation table: an IngredientButton that sends its
// pick to the gate as "condiments".
#pragma once

#include "game/IngredientButton.h"

namespace game {

class CondimentButton : public IngredientButton {
 public:
  static constexpr const char* kId = "game/CondimentButton";
  CondimentButton() : IngredientButton("condiments") {}
  static std::unique_ptr<fw::Node> build_scene() {
    return dress(std::make_unique<CondimentButton>(), {88, 88}, "tap.wav");
  }
};

}  // namespace game

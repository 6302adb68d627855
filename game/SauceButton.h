// SauceButton: a soup button of the preparation table. It pours while it is held: one soup
// unit goes to the gate every frame, and its pouring sound runs from press to release.
#pragma once

#include "game/IngredientButton.h"

namespace game {

class SauceButton : public IngredientButton {
 public:
  // The visual every soup unit carries into the bowl.
  static constexpr const char* kSoupVisual = "game/foods/sauce1";

  SauceButton() : IngredientButton("sauce") {}

  void ready() override;

 protected:
  // A click pours nothing by itself; the frames of holding do.
  void on_pressed() override {}
};

}  // namespace game

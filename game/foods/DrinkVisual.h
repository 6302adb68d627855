// DrinkVisual: A drink beside a bowl or on an order card.
#pragma once

#include <memory>

#include "game/foods/food_visual.h"

namespace game {

class DrinkVisual : public food_visual {
 public:
  explicit DrinkVisual(std::string name = "DrinkVisual") : food_visual(std::move(name)) {}

  static std::unique_ptr<fw::Node> build_scene();
};

}  // namespace game

// CondimentVisual: A condiment in a bowl or on an order card; order cards also show their noodle with it.
#pragma once

#include <memory>

#include "game/foods/food_visual.h"

namespace game {

class CondimentVisual : public food_visual {
 public:
  explicit CondimentVisual(std::string name = "CondimentVisual") : food_visual(std::move(name)) {}

  static std::unique_ptr<fw::Node> build_scene();
};

}  // namespace game

// NoodleVisual: The noodles served into the serving bowl, a heap that fills its middle.
#pragma once

#include <memory>

#include "game/foods/food_visual.h"

namespace game {

class NoodleVisual : public food_visual {
 public:
  explicit NoodleVisual(std::string name = "NoodleVisual") : food_visual(std::move(name)) {}

  static std::unique_ptr<fw::Node> build_scene();
};

}  // namespace game

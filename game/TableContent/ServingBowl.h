// ServingBowl: the bowl in front of the player, drawing what goes into the bowl under
// assembly: toppings, condiment, drink, noodles, the soup with its blended colour and the
// soup bar beside it. Every serving bowl starts empty and is replaced whole.
#pragma once

#include <memory>

#include "framework/ui/Control.h"

namespace game {

class ServingBowl : public fw::Control {
 public:
  explicit ServingBowl(std::string name = "ServingBowl");

  static std::unique_ptr<fw::Node> build_scene();
};

}  // namespace game

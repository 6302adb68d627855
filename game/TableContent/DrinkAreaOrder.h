// DrinkAreaOrder: the drink of an order, one unlocked drink shown at its anchor.
#pragma once

#include "framework/ui/Control.h"

namespace game {

class DrinkAreaOrder : public fw::Control {
 public:
  explicit DrinkAreaOrder(std::string name = "DrinkAreaOrder");

  void enter_tree() override;
};

}  // namespace game

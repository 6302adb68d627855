// NoodleAreaOrder: the noodle of an order, one unlocked noodle shown in the order's bowl.
#pragma once

#include "framework/ui/Control.h"

namespace game {

class NoodleAreaOrder : public fw::Control {
 public:
  explicit NoodleAreaOrder(std::string name = "NoodleAreaOrder");

  void enter_tree() override;
};

}  // namespace game

// Drink: the drink served with the bowl, set down in its child Drink beside the bowl.
#pragma once

#include "framework/ui/Control.h"

namespace game {

class Drink : public fw::Control {
 public:
  explicit Drink(std::string name = "Drink");

  void enter_tree() override;
  void add_drink(const std::string& key);

 private:
  fw::Connection subscription_;
};

}  // namespace game

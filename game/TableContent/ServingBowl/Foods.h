// Foods: the serving bowl's toppings. Each accepted topping lands in the first of the slots
// Food1, Food2, Food3 that is still empty.
#pragma once

#include "framework/ui/Control.h"

namespace game {

class Foods : public fw::Control {
 public:
  explicit Foods(std::string name = "Foods");

  void enter_tree() override;
  // Shows `key` in the first free slot; nothing when all three are taken.
  void add_food(const std::string& key);

 private:
  fw::Connection subscription_;
};

}  // namespace game

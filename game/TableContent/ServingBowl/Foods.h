// Foods: the serving bowl's toppings. Each accepted topping lands in the first of the slots
// Food1, Food2, Food3 that is still empty.
#pragma once

#include <string>
#include <utility>

#include "game/BowlManager.h"
#include "game/TableContent/ServingBowl/BowlSlots.h"

namespace game {

class Foods : public BowlSlots {
 public:
  explicit Foods(std::string name = "Foods")
      : BowlSlots(std::move(name),
                  {&BowlManager::food_added, {"Food1", "Food2", "Food3"}, "game/foods/food_visual"}) {}
};

}  // namespace game

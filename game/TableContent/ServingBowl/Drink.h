// Drink: the drink served with the bowl, set down in its child Drink beside the bowl.
#pragma once

#include <string>
#include <utility>

#include "game/BowlManager.h"
#include "game/TableContent/ServingBowl/BowlSlots.h"

namespace game {

class Drink : public BowlSlots {
 public:
  explicit Drink(std::string name = "Drink")
      : BowlSlots(std::move(name), {&BowlManager::drink_added, {"Drink"}, "game/foods/DrinkVisual", true}) {}
};

}  // namespace game

// Condiments: the serving bowl's condiment, sprinkled into its one slot Condiments1 unless it
// already holds one.
#pragma once

#include <string>
#include <utility>

#include "game/BowlManager.h"
#include "game/TableContent/ServingBowl/BowlSlots.h"

namespace game {

class Condiments : public BowlSlots {
 public:
  explicit Condiments(std::string name = "Condiments")
      : BowlSlots(std::move(name),
                  {&BowlManager::condiment_added, {"Condiments1"}, "game/foods/CondimentVisual"}) {}
};

}  // namespace game

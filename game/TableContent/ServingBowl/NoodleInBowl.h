// NoodleInBowl: the noodles served from the pot, heaped in the bowl's child Noodle.
#pragma once

#include <string>
#include <utility>

#include "game/BowlManager.h"
#include "game/TableContent/ServingBowl/BowlSlots.h"

namespace game {

class NoodleInBowl : public BowlSlots {
 public:
  explicit NoodleInBowl(std::string name = "NoodleInBowl")
      : BowlSlots(std::move(name),
                  {&BowlManager::noodle_added, {"Noodle"}, "game/foods/NoodleVisual", true}) {}
};

}  // namespace game

// SimpleWalkthrough (`game/walkthrough`): the plain form of the walkthrough element, for a
// screen that teaches by taking the table away rather than by pointing at it. Placed on a shop
// screen it turns walkthrough mode on and, at each phase, hides the topping, drink, noodle and
// soup areas, bringing the noodles back for the opening phase. It does not register as the
// services' walkthrough.
#pragma once

#include <string>

#include "framework/ui/Control.h"
#include "game/TrackedRef.h"
#include "game/WalkthroughPhases.h"

namespace fw {
class SceneRegistry;
}

namespace game {

class SimpleWalkthrough : public fw::Control, public WalkthroughPhases {
 public:
  static constexpr const char* kId = "game/walkthrough";
  // The areas of the screen's table, found from the screen the element is placed on.
  static constexpr const char* kFoodArea = "TableContent/Body/FoodsArea/FoodArea";
  static constexpr const char* kDrinkArea = "TableContent/Body/DrinksArea";
  static constexpr const char* kNoodleArea = "TableContent/Body/NoodleArea";
  static constexpr const char* kSauceArea = "TableContent/Body/SauceArea";

  explicit SimpleWalkthrough(std::string name = "walkthrough");

  // The phase last asked for.
  int current_phase = 0;

  void change_phase(int phase) override;

  void enter_tree() override;
  void exit_tree() override;

  static void register_in(fw::SceneRegistry& registry);

 private:
  TrackedRef<fw::CanvasItem> food_area_, drink_area_, noodle_area_, sauce_area_;
};

}  // namespace game

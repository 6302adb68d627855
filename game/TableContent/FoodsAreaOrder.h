// FoodsAreaOrder: the toppings of an order. When the order card enters it draws one to three
// unlocked toppings (one in the walkthrough) and shows them in the slots Food1 to Food3. The
// draws are independent, so a topping can be asked for more than once.
#pragma once

#include "framework/core/Rng.h"
#include "framework/ui/Control.h"

namespace game {

class FoodsAreaOrder : public fw::Control {
 public:
  explicit FoodsAreaOrder(std::string name = "FoodsAreaOrder");

  // Toppings shown at this scale in the slots.
  static constexpr double kScale = 0.8;

  void enter_tree() override;

 private:
  // Seeded from the clock: the number of toppings is drawn apart from the shared generator.
  fw::Rng rng_;
};

}  // namespace game

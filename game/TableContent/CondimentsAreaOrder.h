// CondimentsAreaOrder: the condiment of an order, asked for about every second order once a
// condiment is unlocked. The first such order of a play-through brings up the condiment notice.
#pragma once

#include "framework/core/Rng.h"
#include "framework/ui/Control.h"

namespace game {

class CondimentsAreaOrder : public fw::Control {
 public:
  explicit CondimentsAreaOrder(std::string name = "CondimentsAreaOrder");

  static constexpr double kScale = 0.8;

  void enter_tree() override;

 private:
  // Seeded from the clock, apart from the shared generator.
  fw::Rng rng_;
};

}  // namespace game

// OrderArea: where the order tickets hang. Each time an order is to begin, or the bowls are
// replaced after a judged order, it hangs a fresh order ticket at its anchor.
#pragma once

#include <memory>

#include "framework/ui/Control.h"

namespace game {

class OrderArea : public fw::Control {
 public:
  static constexpr const char* kOrderScene = "game/TableContent/OrderBowlPattern";

  explicit OrderArea(std::string name = "OrderArea");

  void enter_tree() override;
  // Creates an order ticket at the anchor; it draws its order as it enters.
  void new_order_bowl();

  static std::unique_ptr<fw::Node> build_scene();

 private:
  fw::Connection start_order_;
  fw::Connection reset_serving_bowl_;
};

}  // namespace game

/*
 * Listens to two bowl service signals and answers both the same way, by adding a new ticket
 * instance under the anchor. The scene builder supplies that anchor.
 */
#include "game/TableContent/OrderArea.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/SceneTree.h"
#include "game/BowlManager.h"
#include "game/Services.h"
#include "game/ui/Notification.h"

namespace game {

OrderArea::OrderArea(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void OrderArea::enter_tree() {
  // Entering the tree again must not subscribe twice, or one signal would hang two tickets.
  if (!start_order_.connected())
    start_order_ = bowl_manager().start_order_signal.connect([this] { new_order_bowl(); }, this);
  if (!reset_serving_bowl_.connected())
    reset_serving_bowl_ = bowl_manager().reset_serving_bowl.connect([this] { new_order_bowl(); }, this);
}

void OrderArea::new_order_bowl() {
  fw::Node* anchor = fw::child<fw::Node>(*this, "Anchor");
  if (!anchor || !tree()) return;
  // Only adds; a ticket already at the anchor is not removed here.
  if (auto order = tree()->registry().instance(kOrderScene)) anchor->add_child(std::move(order));
}

std::unique_ptr<fw::Node> OrderArea::build_scene() {
  auto area = std::make_unique<OrderArea>();
  area->set_size({575, 475});
  // Where the ticket and its timer hang: no toast covers them.
  area->add_tag(Notification::kKeepClearTag);
  // The name must match the one looked up in new_order_bowl, or no ticket appears.
  auto anchor = std::make_unique<fw::Control>("Anchor");
  anchor->set_mouse_filter(fw::MouseFilter::Ignore);
  area->add_child(std::move(anchor));
  return area;
}

}  // namespace game

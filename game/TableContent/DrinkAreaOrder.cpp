/*
 * Draws one drink on entering the tree and shows it at the anchor, with the hover name read back
 * from the player service's order list.
 */
#include "game/TableContent/DrinkAreaOrder.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/SceneTree.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/foods/food_visual.h"

namespace game {

DrinkAreaOrder::DrinkAreaOrder(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void DrinkAreaOrder::enter_tree() {
  // Emptied before the draw, so entries from an earlier order do not linger.
  globals().save_bowl_pattern["drink"] = fw::Value::List{};
  const fw::Value image = ingredients_manager().generate_order_pattern("Drink");
  fw::Node* anchor = fw::child<fw::Node>(*this, "Anchor");
  // Without an image the order list is never read.
  if (!image.is_text() || !anchor) return;
  if (food_visual* v = food_visual::place(*tree(), *anchor, "game/foods/DrinkVisual", image.as_text()))
    v->name_on_hover(player_manager().customer_order_item.back());
}

}  // namespace game

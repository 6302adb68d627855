/*
 * Entering the tree flips a coin for the condiment, and on a 1 has the ingredients service draw
 * one. The returned image is placed in the slot and named with the key read back from the player
 * service.
 */
#include "game/TableContent/CondimentsAreaOrder.h"
#include "framework/scene/NamedChild.h"

#include "game/GameProgram.h"
#include "framework/scene/SceneTree.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/foods/food_visual.h"

namespace game {

CondimentsAreaOrder::CondimentsAreaOrder(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void CondimentsAreaOrder::enter_tree() {
  const int count = static_cast<int>(rng_.randi_range(0, 1));
  // Cleared before the early returns, so an order without a condiment does not keep an earlier
  // list.
  globals().save_bowl_pattern["condiments"] = fw::Value::List{};
  if (count != 1) return;
  const fw::Value image = ingredients_manager().generate_order_pattern("Condiment");
  // Nothing unlocked yet: this order has no condiment.
  if (!image.is_text()) return;
  fw::Value& shown = globals().notif_cond["condiment_notif"];
  if (!shown.as_bool()) {
    shown = true;
    game_program().display_notif("condiment_notif");
  }
  // Needs a non-empty list whose last entry belongs to the draw above.
  const std::string key = player_manager().customer_order_item.back();
  if (fw::Node* slot = fw::child<fw::Node>(*this, "Condiments1"))
    if (food_visual* v =
            food_visual::place(*tree(), *slot, "game/foods/CondimentVisual", image.as_text(), kScale))
      v->name_on_hover(key);
}

}  // namespace game

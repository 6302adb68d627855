/*
 * Entering the tree picks a count, then draws and places one topping per slot.
 */
#include "game/TableContent/FoodsAreaOrder.h"

#include "framework/scene/SceneTree.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/foods/food_visual.h"

namespace game {

FoodsAreaOrder::FoodsAreaOrder(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void FoodsAreaOrder::enter_tree() {
  // The walkthrough skips the random draw altogether.
  const int count = globals().walkthrough_mode ? 1 : static_cast<int>(rng_.randi_range(1, 3));
  globals().save_bowl_pattern["food"] = fw::Value::List{};
  const char* slots[] = {"Food1", "Food2", "Food3"};
  for (int i = 0; i < count; ++i) {
    const fw::Value image = ingredients_manager().generate_order_pattern("Foods");
    fw::Node* slot = find(slots[i]);
    // A failed draw leaves only its own slot empty and the loop goes on. With a count of 2, Food3
    // is never touched.
    if (!image.is_text() || !slot) continue;
    // The last order entry is read within the same pass, so the name matches this slot's draw.
    if (food_visual* v =
            food_visual::place(*tree(), *slot, "game/foods/food_visual", image.as_text(), kScale))
      v->name_on_hover(player_manager().customer_order_item.back());
  }
}

}  // namespace game

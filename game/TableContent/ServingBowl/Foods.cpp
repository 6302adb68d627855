/*
 * Draws the toppings: keys from the bowl manager's signal are looked up in the ingredient table
 * and fill the slots from first to last.
 */
#include "framework/scene/SceneTree.h"
#include "game/TableContent/ServingBowl/Foods.h"

#include "game/BowlManager.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/foods/food_visual.h"

namespace game {

Foods::Foods(std::string name) : fw::Control(std::move(name)) { set_mouse_filter(fw::MouseFilter::Ignore); }

void Foods::enter_tree() {
  if (subscription_.connected()) return;
  subscription_ = bowl_manager().food_added.connect([this](const std::string& key) { add_food(key); }, this);
}

void Foods::add_food(const std::string& key) {
  if (!tree()) return;
  const fw::Value& images = ingredients_manager().ingredients;
  for (const char* slot_name : {"Food1", "Food2", "Food3"}) {
    fw::Node* slot = find(slot_name);
    // With Food1 taken, the second topping goes to Food2; a fourth finds all three taken and is
    // not drawn.
    if (!slot || slot->child_count() > 0) continue;
    food_visual::place(*tree(), *slot, "game/foods/food_visual", images[key].as_text());
    return;
  }
}

}  // namespace game

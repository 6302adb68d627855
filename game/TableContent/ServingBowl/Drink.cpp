/*
 * Draws the drink beside the bowl: a key from the bowl manager's signal is looked up in the
 * ingredient table and its visual placed in the holder.
 */
#include "framework/scene/SceneTree.h"
#include "framework/scene/NamedChild.h"
#include "game/TableContent/ServingBowl/Drink.h"

#include "game/BowlManager.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/foods/food_visual.h"

namespace game {

Drink::Drink(std::string name) : fw::Control(std::move(name)) { set_mouse_filter(fw::MouseFilter::Ignore); }

void Drink::enter_tree() {
  // One connection lasts through re-entry, so a key is handled once.
  if (subscription_.connected()) return;
  subscription_ =
      bowl_manager().drink_added.connect([this](const std::string& key) { add_drink(key); }, this);
}

void Drink::add_drink(const std::string& key) {
  if (!tree()) return;
  fw::Node* holder = fw::child<fw::Node>(*this, "Drink");
  // Only a missing holder stops the placing; one that already has a drink is used again.
  if (!holder) return;
  const fw::Value& images = ingredients_manager().ingredients;
  food_visual::place(*tree(), *holder, "game/foods/DrinkVisual", images[key].as_text());
}

}  // namespace game

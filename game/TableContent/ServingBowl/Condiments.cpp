/*
 * Draws the bowl's condiment: a key from the bowl manager's signal is looked up in the ingredient
 * table, and its visual goes into the single slot.
 */
#include "framework/scene/SceneTree.h"
#include "framework/scene/NamedChild.h"
#include "game/TableContent/ServingBowl/Condiments.h"

#include "game/BowlManager.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/foods/food_visual.h"

namespace game {

Condiments::Condiments(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void Condiments::enter_tree() {
  // Connecting again on re-entry would run add_condiment twice for each key.
  if (subscription_.connected()) return;
  subscription_ =
      bowl_manager().condiment_added.connect([this](const std::string& key) { add_condiment(key); }, this);
}

void Condiments::add_condiment(const std::string& key) {
  if (!tree()) return;
  fw::Node* slot = fw::child<fw::Node>(*this, "Condiments1");
  // A second condiment is dropped here, so the first one stays on show.
  if (!slot || slot->child_count() > 0) return;
  const fw::Value& images = ingredients_manager().ingredients;
  food_visual::place(*tree(), *slot, "game/foods/CondimentVisual", images[key].as_text());
}

}  // namespace game

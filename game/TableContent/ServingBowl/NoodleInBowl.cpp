/*
 * Draws the noodles in the bowl: a key from the bowl manager's signal is looked up in the
 * ingredient table and its visual placed in the one holder.
 */
#include "framework/scene/SceneTree.h"
#include "framework/scene/NamedChild.h"
#include "game/TableContent/ServingBowl/NoodleInBowl.h"

#include "game/BowlManager.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/foods/food_visual.h"

namespace game {

NoodleInBowl::NoodleInBowl(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void NoodleInBowl::enter_tree() {
  // Guards against a second connection on re-entry, which would heap each portion twice.
  if (subscription_.connected()) return;
  subscription_ =
      bowl_manager().noodle_added.connect([this](const std::string& key) { add_noodle(key); }, this);
}

void NoodleInBowl::add_noodle(const std::string& key) {
  if (!tree()) return;
  fw::Node* holder = fw::child<fw::Node>(*this, "Noodle");
  // The holder may already have noodles; further portions are added to it all the same.
  if (!holder) return;
  const fw::Value& images = ingredients_manager().ingredients;
  food_visual::place(*tree(), *holder, "game/foods/NoodleVisual", images[key].as_text());
}

}  // namespace game

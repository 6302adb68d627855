/*
 * Shows the items of one kind that are added to the bowl. Entering the tree connects to the signal
 * the Kind names, and each key it sends becomes a visual under a named child.
 */
#include "game/TableContent/ServingBowl/BowlSlots.h"

#include <utility>

#include "framework/scene/NamedChild.h"
#include "framework/scene/SceneTree.h"
#include "game/BowlManager.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/foods/food_visual.h"

namespace game {

BowlSlots::BowlSlots(std::string name, Kind kind) : fw::Control(std::move(name)), kind_(std::move(kind)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void BowlSlots::enter_tree() {
  // Re-entering the tree keeps the old connection; a second would place every item twice.
  if (subscription_.connected()) return;
  subscription_ = (bowl_manager().*kind_.added).connect([this](const std::string& key) { add(key); }, this);
}

void BowlSlots::add(const std::string& key) {
  if (!tree()) return;
  const fw::Value& images = ingredients_manager().ingredients;
  for (const std::string& name : kind_.slots) {
    fw::Node* slot = fw::child<fw::Node>(*this, name);
    // A heap skips only a missing slot, so its items pile up in the first.
    if (!slot || (!kind_.heap && slot->child_count() > 0)) continue;
    food_visual::place(*tree(), *slot, kind_.visual, images[key].as_text());
    return;
  }
}

}  // namespace game

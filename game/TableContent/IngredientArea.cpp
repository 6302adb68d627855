/*
 * Builds the controls of one table area from the shared food menu. Once ready, it filters the menu
 * by category, has a control made and filled in for each match, places it by the chosen mode, and
 * finally hands the placed controls to the game program if the area is registered.
 */
#include "game/TableContent/IngredientArea.h"

#include "framework/scene/SceneTree.h"
#include "game/DragNDropPanel.h"
#include "game/GameProgram.h"
#include "game/IngredientButton.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"

namespace game {

IngredientArea::IngredientArea(std::string name, std::string category, std::string scene, std::string holder,
                               Placement placement, bool registered)
    : fw::Control(std::move(name)),
      category_(std::move(category)),
      scene_(std::move(scene)),
      holder_(std::move(holder)),
      placement_(placement),
      registered_(registered) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

// Relies on the caller having checked the tree. The concrete type of the new node decides which
// fields are filled; any other type is returned as it came, and null stays null.
std::unique_ptr<fw::Node> IngredientArea::make_control(const std::string& key, const fw::Value& entry) const {
  std::unique_ptr<fw::Node> node = tree()->registry().instance(scene_);
  if (auto* button = dynamic_cast<IngredientButton*>(node.get())) {
    button->ingredient_name = key;
    button->texture = entry["texture"].as_text();
    button->lid_texture = entry["lid_texture"];
    // Under a lid the button shows nothing of its own until the lid comes off, so no handle
    // or steam peeks out from behind it.
    if (!button->lid_texture.is_text()) button->set_texture_normal(button->texture);
    button->set_tooltip(IngredientsManager::display_name(key));
  } else if (auto* noodle = dynamic_cast<Noodle*>(node.get())) {
    noodle->ingredient_name = key;
    noodle->texture = entry["texture"].as_text();
    noodle->set_tooltip(IngredientsManager::display_name(key));
  }
  return node;
}

void IngredientArea::ready() {
  fw::Node* holder = find(holder_);
  if (!holder || !tree()) return;
  const fw::Value& menu = ingredients_manager().food_menu;
  std::size_t i = 0;
  for (const auto& [key, entry] : menu.as_table()) {
    // A match anywhere in the key counts, not just at its start.
    if (key.find(category_) == std::string::npos) continue;
    // Counts matches, not placed controls: if the second match yields no control, the third still
    // goes to slot 2 and slot 1 stays as it was.
    const std::size_t index = i++;
    std::unique_ptr<fw::Node> control = make_control(key, entry);
    if (!control) continue;
    // Taken before ownership moves to the holder or slot.
    fw::Node* raw = control.get();
    if (placement_ == Placement::Grid) {
      holder->add_child(std::move(control));
    } else {
      fw::Node* slot = holder->child(index);
      if (!slot) continue;
      // Skipping here destroys the new control and keeps it out of the recorded list.
      if (placement_ == Placement::EmptySlots && slot->child_count() > 0) continue;
      slot->add_child(std::move(control));
    }
    controls_.push_back(raw);
  }
  if (!registered_) return;
  GameProgram& gp = game_program();
  if (placement_ == Placement::Grid) {
    for (const auto& child : holder->children()) gp.register_button(child.get());
  } else {
    // Registers whatever sits first in a slot, including a control that was there beforehand.
    for (const auto& slot : holder->children())
      if (slot->child_count() > 0) gp.register_button(slot->child(0));
  }
}

}  // namespace game

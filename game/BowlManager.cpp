#include "game/BowlManager.h"

#include "framework/scene/SceneTree.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/WalkthroughPhases.h"

namespace game {

BowlManager::BowlManager() : fw::Node("BowlManager") { reset(); }

void BowlManager::food(const std::string& visual, const std::string& key) {
  if (food_in_bowl < kMaxToppings) {
    ++food_in_bowl;
    bowl_item.push_back(key);
    food_added.emit(key);
  }
  // The walkthrough moves on with every topping press, even one the full bowl refuses.
  ask_walkthrough(4);
}

void BowlManager::condiments(const std::string& visual, const std::string& key) {
  if (condiment_in_bowl >= 1) return;
  condiment_in_bowl = 1;
  bowl_item.push_back(key);
  condiment_added.emit(key);
}

void BowlManager::noodle(const std::string& visual, const std::string& key) {
  if (noodle_in_bowl >= 1) return;
  game_program().noodle_exist = true;
  bowl_item.push_back(key);
  noodle_added.emit(key);
  noodle_in_bowl = 1;
}

void BowlManager::drink(const std::string& visual, const std::string& key) {
  if (drink_in_bowl < 1) {
    drink_in_bowl = 1;
    bowl_item.push_back(key);
    drink_added.emit(key);
  }
  ask_walkthrough(5);
}

void BowlManager::sauce(const std::string& visual, const std::string& key) {
  ++sauce_fill_amount;
  if (sauce_fill_amount >= kFullSoupBar) {
    // The unit that fills the bar, and every one after it, is not credited to any soup.
    sauce_fill_amount = kFullSoupBar;
    game_program().sauce_exist = true;
    if (globals().walkthrough_mode && !phase_3_done) {
      phase_3_done = true;
      ask_walkthrough(3);
    }
    return;
  }
  // The table keeps exactly the ten soups; only a soup key is credited.
  if (fw::Value* soup = sauce_fill_dict.as_table().find(key)) {
    fw::Value& amount = (*soup)["amount"];
    amount = amount.as_int() + 1;
  }
  sauce_added.emit(visual);
  sauce_added2.emit(key);
}

void BowlManager::start_order() { start_order_signal.emit(); }

void BowlManager::cancel_order() {
  reset();
  remove_tagged(kOrderBowlTag);
}

void BowlManager::reset_bowl(bool keep_order) {
  if (globals().mood() <= 0) {
    cancel_order();
    return;
  }
  reset();
  remove_tagged(kServingBowlTag);
  if (keep_order) {
    reset_bowl_signal.emit();
    return;
  }
  remove_tagged(kOrderBowlTag);
  reset_bowl_signal.emit();
  reset_serving_bowl.emit();
}

void BowlManager::reset() {
  sauce_fill_dict = IngredientsManager::fresh_soup_table();
  bowl_item.clear();
  food_in_bowl = 0;
  condiment_in_bowl = 0;
  noodle_in_bowl = 0;
  drink_in_bowl = 0;
  sauce_fill_amount = 0;
}

void BowlManager::ask_walkthrough(int phase) {
  if (!globals().walkthrough_mode) return;
  // The element registered itself when it entered; once it is gone there is no one to ask.
  if (auto* w = dynamic_cast<WalkthroughPhases*>(game_program().walkthrough_node.get()))
    w->change_phase(phase);
}

void BowlManager::remove_tagged(const char* tag) {
  fw::SceneTree* t = tree();
  if (!t) return;
  for (fw::Node* n : t->nodes_tagged(tag)) n->queue_free();
}

}  // namespace game

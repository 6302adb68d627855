/*
 * Turns judged orders into progress and decides which table controls can be used. A judged order
 * moves the mood and may drive the customer out; a satisfied one advances two counters that add
 * keys to the unlocked list held by IngredientsManager. That list is the shared state: the pick
 * gate tests it before passing anything to the BowlManager, and the per-frame passes over the
 * registered controls read it together with the two bowl flags. Patience is worked out separately,
 * from the body stage that satisfied orders set.
 */
#include "game/GameProgram.h"

#include <climits>

#include <algorithm>

#include "framework/core/Log.h"
#include "framework/core/Rng.h"
#include "game/BowlManager.h"
#include "game/Catalogue.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/Roster.h"
#include "game/Services.h"
#include "game/TableControl.h"

namespace game {

using fw::Value;

using catalogue::in_category;

GameProgram::GameProgram() : fw::Node("GameProgram") {
  // The availability rule runs every frame for the whole run, pause menu included.
  set_pause_mode(fw::PauseMode::Always);
  reset();
}

std::vector<std::string> GameProgram::initial_lock_ingredients() {
  // The catalogue's queue of soups and condiments, by place.
  std::vector<const catalogue::Ingredient*> queue;
  for (const catalogue::Ingredient& e : catalogue::all())
    if (e.unlock.rule == catalogue::Unlock::Rule::Queued) queue.push_back(&e);
  // Stable, so entries sharing a place keep their catalogue order.
  std::stable_sort(queue.begin(), queue.end(),
                   [](const auto* a, const auto* b) { return a->unlock.place < b->unlock.place; });
  std::vector<std::string> keys;
  for (const catalogue::Ingredient* e : queue) keys.emplace_back(e->key);
  return keys;
}

void GameProgram::food_distribution(const std::string& visual, const std::string& key, fw::Node* offered_by,
                                    std::string_view kind) {
  if (!ingredients_manager().is_unlocked(key)) return;
  BowlManager& bowl = bowl_manager();
  if (kind == "food")
    bowl.food(visual, key);
  else if (kind == "condiments")
    bowl.condiments(visual, key);
  else if (kind == "noodle")
    bowl.noodle(visual, key);
  else if (kind == "drink")
    bowl.drink(visual, key);
  else if (kind == "sauce")
    bowl.sauce(visual, key);
}

void GameProgram::turn_exist_ingredient_to_false() {
  noodle_exist = false;
  sauce_exist = false;
}

void GameProgram::mood_and_weight(bool satisfied) {
  Globals& g = globals();
  fw::Rng& rng = fw::Rng::global();
  if (satisfied)
    g.set_mood(g.mood() + mood_addition[rng.randi() % mood_addition.size()]);
  else
    g.set_mood(g.mood() - mood_deduction[rng.randi() % mood_deduction.size()]);
  // Copied after set_mood has limited the value to 0..100, so the customer's record does not get
  // the raw sum. With mood 4 and a deduction of 5, both end at 0 and the customer leaves.
  if (g.current_character.is_text()) g.characters[g.current_character.as_text()]["mood"] = g.mood();
  if (g.mood() <= 0) _character_leave();
}

void GameProgram::check_correct_order() {
  Value& toppings = success_order_amount["ingredients_correct_orders"];
  Value& soups = success_order_amount["sauce_correct_orders"];
  toppings = toppings.as_int() + 1;
  soups = soups.as_int() + 1;
  if (globals().correct_orders < INT_MAX) ++globals().correct_orders;
  // The counters restart apart: toppings here at 2, soups inside unlock_sauce_ingredient at 4.
  // Four satisfied orders from zero try two topping unlocks and one from the queue.
  if (toppings.as_int() == 2) {
    toppings = 0;
    unlock_ingredients();
  }
  if (soups.as_int() == 4) unlock_sauce_ingredient();
  weight_management();
}

void GameProgram::weight_management() {
  Globals& g = globals();
  if (g.current_character.is_null()) return;
  // Integer division: 12 satisfied orders still give stage 0, 13 give stage 1. It needs the count
  // already raised, so check_correct_order calls this last.
  g.current_body_type = roster::stage_key(g.correct_orders / kOrdersPerStage);
}

void GameProgram::unlock_ingredients() {
  IngredientsManager& im = ingredients_manager();
  for (const auto& [key, entry] : im.food_menu.as_table()) {
    // One topping per call: the first locked key in the table's own order. With none left locked,
    // the loop ends without adding anything.
    if (in_category(key, "Foods") && check_if_the_item_exist(key)) {
      im.unclock_foods_menu.as_list().push_back(key);
      return;
    }
  }
}

void GameProgram::unlock_sauce_ingredient() {
  std::string next;
  if (!lock_ingredients.empty()) {
    next = lock_ingredients.front();
    lock_ingredients.erase(lock_ingredients.begin());
  }
  if (!next.empty() && check_if_the_item_exist(next))
    ingredients_manager().unclock_foods_menu.as_list().push_back(next);
  else
    fw::log::error(kAlreadyPresent);
  // Restarted even when nothing was added: the caller tests for exactly 4, so a count left to run
  // past it would stop matching.
  success_order_amount["sauce_correct_orders"] = 0;
}

bool GameProgram::check_if_the_item_exist(std::string_view key) const {
  return !ingredients_manager().is_unlocked(key);
}

void GameProgram::order_timed_out() {
  Value& timeout = globals().order_time_out;
  const Value original = timeout["original"];
  timeout["current"] = original;
  // An unknown stage name counts as stage 0, and stages 0 and 1 keep the full patience. Working
  // from "original" each time keeps repeated calls from shortening it further; at stage 2, 45 s
  // become 30.
  const int stage = roster::stage_of(globals().current_body_type).value_or(0);
  if (stage == 2) {
    timeout["current"] = original.as_real() / 1.5;
  } else if (stage >= 3) {
    // A whole number of seconds halves with truncation: 45 s become 45 - 22 = 23 s.
    if (original.is_int())
      timeout["current"] = original.as_int() - original.as_int() / 2;
    else
      timeout["current"] = original.as_real() - original.as_real() / 2;
  }
}

void GameProgram::_character_leave() {
  bowl_manager().cancel_order();
  character_leave.emit();
}

void GameProgram::display_notif(std::string_view kind) {
  if (kind == "condiment_notif") display_condiment_notif.emit();
}

void GameProgram::reset() {
  success_order_amount = Value::Table{{"ingredients_correct_orders", 0}, {"sauce_correct_orders", 0}};
  lock_ingredients = initial_lock_ingredients();
  turn_exist_ingredient_to_false();
}

// --- table controls ---

void GameProgram::register_button(fw::Node* control) {
  if (control) texture_button_node.push_back({control, dynamic_cast<TableControl*>(control)});
}

template <typename Fn>
void GameProgram::for_each_table_control(Fn&& fn) {
  // By index: a control may register others while it is uncovered.
  for (std::size_t i = 0; i < texture_button_node.size(); ++i) {
    const TableEntry& e = texture_button_node[i];
    // Nothing reads e once fn has started, since a registration inside it can move the vector's
    // storage.
    if (fw::Node* node = e.node.get(); node && e.control) fn(*e.control, node->name());
  }
}

void GameProgram::check_unlock_item() {
  const IngredientsManager& im = ingredients_manager();
  for_each_table_control([&](TableControl& control, const std::string& key) {
    if (im.is_unlocked(key)) {
      if (in_category(key, "Foods") || in_category(key, "Sauce") || in_category(key, "Condiment"))
        control.open_cover();
      control.set_disabled(false);
    } else {
      control.set_disabled(true);
    }
  });
}

void GameProgram::lock_node_if_sauce_noodle_are_not_picked() {
  const IngredientsManager& im = ingredients_manager();
  for_each_table_control([&](TableControl& control, const std::string& key) {
    // Locked keys are passed over and stay disabled from the pass before.
    if ((in_category(key, "Foods") || in_category(key, "Condiment")) && im.is_unlocked(key))
      control.set_disabled(!(noodle_exist && sauce_exist));
  });
}

void GameProgram::process(double dt) {
  // Controls that left with their screen would only be skipped; drop them so the registry
  // does not grow with every rebuilt screen.
  std::erase_if(texture_button_node, [](const TableEntry& e) { return !e.node; });
  check_unlock_item();
  // Must come second: the first pass enables every unlocked control, so running it last would
  // reopen toppings and condiments while the bowl still lacks noodle or soup.
  lock_node_if_sauce_noodle_are_not_picked();
}

}  // namespace game

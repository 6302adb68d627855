/*
 * Turns the catalogue into the image tables and the unlocked list, and draws order items from that
 * list. The constructor fills all three, while reset() replaces only the unlocked list. Categories
 * are words found inside the keys, so check_unlock_items() filters by text, and
 * generate_order_pattern() picks from its result and records the key with the player manager.
 */
#include "game/IngredientsManager.h"

#include "framework/core/Rng.h"
#include "game/Catalogue.h"
#include "game/PlayerManager.h"
#include "game/Services.h"

namespace game {

using fw::Value;

namespace {

using catalogue::in_category;

}  // namespace

IngredientsManager::IngredientsManager() : fw::Node("IngredientsManager") {
  Value::Table menu;
  for (const catalogue::Ingredient& e : catalogue::all()) {
    Value::Table entry{{"texture", e.texture}};
    // An ingredient without a lid gets no "lid_texture" entry at all, rather than an empty one.
    if (e.lid) entry.set("lid_texture", e.lid);
    menu.set(e.key, std::move(entry));
  }
  food_menu = std::move(menu);

  // The bowl images are listed condiments, toppings, noodles, drinks.
  Value::Table images;
  // The word loop is outermost, so the table is grouped by category and keeps catalogue order
  // within each group.
  for (const char* word : {"Condiment", "Foods", "Noodle", "Drink"})
    for (const catalogue::Ingredient& e : catalogue::all())
      if (e.bowl_image && in_category(e.key, word)) images.set(e.key, e.bowl_image);
  ingredients = std::move(images);

  unclock_foods_menu = initial_unlocked();
  fw::Rng::global().randomize();
}

Value IngredientsManager::initial_unlocked() {
  // In catalogue order.
  Value::List keys;
  for (const catalogue::Ingredient& e : catalogue::all())
    if (e.unlock.rule == catalogue::Unlock::Rule::AtStart) keys.emplace_back(e.key);
  return keys;
}

const std::vector<std::string>& IngredientsManager::soup_keys() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const catalogue::Ingredient& e : catalogue::all())
      if (in_category(e.key, "Sauce")) k.emplace_back(e.key);
    return k;
  }();
  return keys;
}

Value IngredientsManager::fresh_soup_table() {
  Value::Table t;
  for (const std::string& key : soup_keys()) t.set(key, Value::Table{{"amount", 0}});
  return t;
}

std::string IngredientsManager::display_name(std::string_view key) {
  const catalogue::Ingredient* e = catalogue::find(key);
  return e ? e->name : std::string(key);
}

std::string IngredientsManager::thickness(std::string_view key) {
  const catalogue::Ingredient* e = catalogue::find(key);
  return e && e->tag ? e->tag : std::string();
}

Value IngredientsManager::check_unlock_items(std::string_view category) const {
  Value::List found;
  for (const Value& key : unclock_foods_menu.as_list())
    if (key.is_text() && in_category(key.as_text(), category)) found.push_back(key);
  // Null instead of an empty list lets generate_order_pattern() stop before it would take a
  // remainder by zero.
  if (found.empty()) return Value();
  return found;
}

bool IngredientsManager::is_unlocked(std::string_view key) const {
  // Compares the whole key, unlike the category search, which accepts a part of it.
  for (const Value& k : unclock_foods_menu.as_list())
    if (k.is_text() && k.as_text() == key) return true;
  return false;
}

Value IngredientsManager::generate_order_pattern(std::string_view category) {
  const Value candidates = check_unlock_items(category);
  if (candidates.is_null()) return Value();
  // The remainder keeps the index in range: with 3 candidates a draw of 7 gives index 1. Nothing
  // is removed, so a later draw can repeat a key.
  const Value& key = candidates.at(fw::Rng::global().randi() % candidates.size());
  player_manager().customer_order_item.push_back(key.as_text());
  const Value& images = ingredients;  // the const look-up never inserts
  return images[key.as_text()];
}

void IngredientsManager::reset() { unclock_foods_menu = initial_unlocked(); }

}  // namespace game

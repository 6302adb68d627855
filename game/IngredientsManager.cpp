#include "game/IngredientsManager.h"

#include "framework/core/Rng.h"
#include "game/PlayerManager.h"
#include "game/Services.h"

namespace game {

using fw::Value;

namespace {

struct CatalogueEntry {
  const char* key;
  const char* bowl_image;  // null for soups
  const char* texture;
  const char* lid;   // null when the button has no lid
  const char* name;  // what the player reads
};

// Catalogue order: the table walks it, and so does the topping unlock rule.
constexpr CatalogueEntry kCatalogue[] = {
    {"Condiment_1", "assets/bowl_spice.png", "assets/spices/spice.png", nullptr, "Chili spice"},
    {"Condiment_2", "assets/spices/bowl_black_pepper.png", "assets/spices/black_pepper.png", nullptr,
     "Black pepper"},
    {"Condiment_3", "assets/spices/bowl_sesame.png", "assets/spices/sesame_seeds.png", nullptr,
     "Sesame seeds"},
    {"Foods_1", "assets/Foods/carrots.png", "assets/Foods/carrot_tray.png", "assets/Foods/lid_1.png",
     "Carrots"},
    {"Foods_2", "assets/Foods/chashu.png", "assets/Foods/chashu_tray.png", "assets/Foods/lid_2.png",
     "Chashu pork"},
    {"Foods_3", "assets/Foods/narutomaki.png", "assets/Foods/narutomaki_tray.png", "assets/Foods/lid_3.png",
     "Narutomaki"},
    {"Foods_4", "assets/Foods/scallions.png", "assets/Foods/scallions_tray.png", "assets/Foods/lid_4.png",
     "Scallions"},
    {"Foods_5", "assets/Foods/boiled_egg.png", "assets/Foods/boiled_egg_tray.png", "assets/Foods/lid_5.png",
     "Boiled egg"},
    {"Foods_6", "assets/Foods/nori.png", "assets/Foods/nori_tray.png", "assets/Foods/lid_6.png", "Nori"},
    {"Foods_7", "assets/Foods/kikurage_mushrooms.png", "assets/Foods/Kikurage_tray_mushrooms.png",
     "assets/Foods/lid_7.png", "Kikurage mushrooms"},
    {"Foods_8", "assets/Foods/kombu.png", "assets/Foods/kelps_tray.png", "assets/Foods/lid_8.png", "Kombu"},
    {"Foods_9", "assets/Foods/corn.png", "assets/Foods/corn_tray.png", "assets/Foods/lid_9.png", "Corn"},
    {"Foods_10", "assets/Foods/menma.png", "assets/Foods/menma_tray.png", "assets/Foods/lid_10.png", "Menma"},
    {"Foods_11", "assets/Foods/mushroom.png", "assets/Foods/mushroom_tray.png", "assets/Foods/lid_11.png",
     "Mushrooms"},
    {"Foods_12", "assets/Foods/fried_egg.png", "assets/Foods/fried_egg_tray.png", "assets/Foods/lid_12.png",
     "Fried egg"},
    {"Foods_13", "assets/Foods/bean_sprouts.png", "assets/Foods/bean_sprouts_tray.png",
     "assets/Foods/lid_13.png", "Bean sprouts"},
    {"Foods_14", "assets/Foods/umeboshi.png", "assets/Foods/Umebosh_tray.png", "assets/Foods/lid_14.png",
     "Umeboshi"},
    {"Sauce_dashi_stock", nullptr, "assets/sauces/sauce_1.png", "assets/sauces/lid_1.png", "Dashi stock"},
    {"Sauce_chicken_stock", nullptr, "assets/sauces/sauce_2.png", "assets/sauces/lid_2.png", "Chicken stock"},
    {"Sauce_unsweetened_soy_milk", nullptr, "assets/sauces/sauce_3.png", "assets/sauces/lid_3.png",
     "Soy milk"},
    {"Sauce_pork_stock", nullptr, "assets/sauces/sauce_4.png", "assets/sauces/lid_4.png", "Pork stock"},
    {"Sauce_chicken_broth", nullptr, "assets/sauces/sauce_5.png", "assets/sauces/lid_5.png", "Chicken broth"},
    {"Sauce_soy_sauce", nullptr, "assets/sauces/sauce_6.png", "assets/sauces/lid_6.png", "Soy sauce"},
    {"Sauce_unseasoned_rice_vinegar", nullptr, "assets/sauces/sauce_7.png", "assets/sauces/lid_7.png",
     "Rice vinegar"},
    {"Sauce_mirin", nullptr, "assets/sauces/sauce_8.png", "assets/sauces/lid_8.png", "Mirin"},
    {"Sauce_dashi_soup", nullptr, "assets/sauces/sauce_9.png", "assets/sauces/lid_9.png", "Dashi soup"},
    {"Sauce_miso_soup", nullptr, "assets/sauces/sauce_10.png", "assets/sauces/lid_10.png", "Miso soup"},
    {"Drink_1", "assets/Drinks/beer.png", "assets/Drinks/beer.png", nullptr, "Beer"},
    {"Drink_2", "assets/Drinks/cup_sake.png", "assets/Drinks/cup_sake.png", nullptr, "Cup sake"},
    {"Drink_3", "assets/Drinks/cold_tea.png", "assets/Drinks/cold_tea.png", nullptr, "Cold tea"},
    {"Drink_4", "assets/Drinks/soda.png", "assets/Drinks/soda.png", nullptr, "Soda"},
    {"Drink_5", "assets/Drinks/sparkling.png", "assets/Drinks/sparkling.png", nullptr, "Sparkling water"},
    {"Noodle_1", "assets/noodles/noodles_thin.png", "assets/noodles/noodle_1.png", nullptr, "Thin noodles"},
    {"Noodle_2", "assets/noodles/noodles_medium.png", "assets/noodles/noodle_2.png", nullptr,
     "Medium noodles"},
    {"Noodle_3", "assets/noodles/bowl_thick.png", "assets/noodles/noodle_3.png", nullptr, "Thick noodles"},
};

bool contains(std::string_view key, std::string_view word) {
  return key.find(word) != std::string_view::npos;
}

}  // namespace

IngredientsManager::IngredientsManager() : fw::Node("IngredientsManager") {
  Value::Table menu;
  for (const CatalogueEntry& e : kCatalogue) {
    Value::Table entry{{"texture", e.texture}};
    if (e.lid) entry.set("lid_texture", e.lid);
    menu.set(e.key, std::move(entry));
  }
  food_menu = std::move(menu);

  // The bowl images are listed condiments, toppings, noodles, drinks.
  Value::Table images;
  for (const char* word : {"Condiment", "Foods", "Noodle", "Drink"})
    for (const CatalogueEntry& e : kCatalogue)
      if (e.bowl_image && contains(e.key, word)) images.set(e.key, e.bowl_image);
  ingredients = std::move(images);

  unclock_foods_menu = initial_unlocked();
  fw::Rng::global().randomize();
}

Value IngredientsManager::initial_unlocked() {
  return Value::List{"Foods_1",  "Sauce_dashi_stock", "Sauce_chicken_stock",
                     "Drink_1",  "Drink_2",           "Drink_3",
                     "Drink_4",  "Drink_5",           "Noodle_1",
                     "Noodle_2", "Noodle_3"};
}

const std::vector<std::string>& IngredientsManager::soup_keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const CatalogueEntry& e : kCatalogue)
      if (contains(e.key, "Sauce")) k.emplace_back(e.key);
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
  for (const CatalogueEntry& e : kCatalogue)
    if (key == e.key) return e.name;
  return std::string(key);
}

std::string IngredientsManager::thickness(std::string_view key) {
  if (key == "Noodle_1") return "THIN";
  if (key == "Noodle_2") return "MEDIUM";
  if (key == "Noodle_3") return "THICK";
  return {};
}

Value IngredientsManager::check_unlock_items(std::string_view category) const {
  Value::List found;
  for (const Value& key : unclock_foods_menu.as_list())
    if (key.is_text() && contains(key.as_text(), category)) found.push_back(key);
  if (found.empty()) return Value();
  return found;
}

bool IngredientsManager::is_unlocked(std::string_view key) const {
  for (const Value& k : unclock_foods_menu.as_list())
    if (k.is_text() && k.as_text() == key) return true;
  return false;
}

Value IngredientsManager::generate_order_pattern(std::string_view category) {
  const Value candidates = check_unlock_items(category);
  if (candidates.is_null()) return Value();
  const Value& key = candidates.at(fw::Rng::global().randi() % candidates.size());
  player_manager().customer_order_item.push_back(key.as_text());
  const Value& images = ingredients;  // the const look-up never inserts
  return images[key.as_text()];
}

void IngredientsManager::reset() { unclock_foods_menu = initial_unlocked(); }

}  // namespace game

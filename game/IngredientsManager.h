// IngredientsManager: the catalogue of every ingredient the shop can use (game/Catalogue.h) as
// the tables the game reads, with the images that show it on the table, in the bowl and in the
// order, and the unlocked list of what the player may use now. It also draws single order
// items from the unlocked ingredients.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Value.h"
#include "framework/scene/Node.h"

namespace game {

class IngredientsManager : public fw::Node {
 public:
  IngredientsManager();

  // All 35 ingredients in catalogue order: key -> {"texture"[, "lid_texture"]}. Never changes.
  fw::Value food_menu;
  // Toppings, condiments, noodles and drinks: key -> image in the serving and order bowls.
  fw::Value ingredients;
  // The keys the player may use, in the order they were unlocked. Saved with the slot.
  fw::Value unclock_foods_menu;

  // Unlocked keys containing `category` (case-sensitive), in unlocked order; null when none.
  fw::Value check_unlock_items(std::string_view category) const;
  // Draws one unlocked item of `category`, appends its key to the current order and returns
  // its bowl image; null (and the order untouched) when nothing of the category is unlocked.
  fw::Value generate_order_pattern(std::string_view category);
  bool is_unlocked(std::string_view key) const;
  // The unlocked list back to its 11 starting keys.
  void reset();

  // The keys unlocked from the start, in catalogue order.
  static fw::Value initial_unlocked();
  // The ten soup keys in catalogue order.
  static const std::vector<std::string>& soup_keys();
  // {soup: {"amount": 0}} for the ten soups, in catalogue order.
  static fw::Value fresh_soup_table();
  // The name a player reads for a key ("Chicken stock"); the key itself when unknown.
  static std::string display_name(std::string_view key);
  // A noodle's thickness as its tag on the table and the ticket reads ("THIN"); empty for
  // anything else.
  static std::string thickness(std::string_view key);
};

}  // namespace game

// What an order ticket asks for, read off the ticket as a player reads it: the pictures in its
// slots and the bands of its soup chart.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/scene/Node.h"
#include "framework/ui/TextureRect.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/TableContent/SauceLevel.h"

namespace gametest {

struct TicketOrder {
  std::string noodle, drink;
  std::vector<std::string> toppings;
  std::optional<std::string> condiment;
  std::vector<std::pair<std::string, int>> soups;
};

// The key whose bowl picture is `image`.
inline std::string ingredient_pictured(const std::string& image) {
  for (const auto& [key, path] : game::ingredients_manager().ingredients.as_table())
    if (path.as_text() == image) return key;
  return "?" + image;
}

// The ingredient shown in a ticket slot, or nothing for an empty slot.
inline std::string shown_in(fw::Node* slot) {
  if (!slot || slot->child_count() == 0) return {};
  auto* pic = dynamic_cast<fw::TextureRect*>(slot->child(0));
  return pic ? ingredient_pictured(pic->texture()) : std::string();
}

// `order_bowl` is the ticket (the node tagged "bowl_order").
inline TicketOrder read_ticket(fw::Node* order_bowl) {
  fw::Node* card = order_bowl->find("Card");
  TicketOrder o;
  for (const char* slot : {"FoodsAreaOrder/Food1", "FoodsAreaOrder/Food2", "FoodsAreaOrder/Food3"})
    if (std::string k = shown_in(card->find(slot)); !k.empty()) o.toppings.push_back(k);
  if (std::string k = shown_in(card->find("CondimentsAreaOrder/Condiments1")); !k.empty()) o.condiment = k;
  o.drink = shown_in(card->find("DrinkAreaOrder/Anchor"));
  o.noodle = shown_in(card->find("NoodleAreaOrder/Anchor"));
  auto* chart = card->find_as<game::SauceLevel>("sauce_level/SauceLevel");
  for (const auto& band : chart->bands()) o.soups.push_back({band.soup, band.units()});
  return o;
}

}  // namespace gametest

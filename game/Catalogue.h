// The catalogue: one row per ingredient the shop can use, in catalogue order (the preparation
// table walks it, and so does the topping unlock rule). A row holds everything the game knows
// of an ingredient: its key, the name a player reads, its images on the table, under a lid and
// in the bowls, a soup's chart colour, a noodle's thickness tag and when it is unlocked. The
// buttons, the order's chart and tags, the soup in the bowl and the unlock rules read it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "framework/core/Math.h"

namespace game::catalogue {

// When an ingredient becomes available in a play-through.
struct Unlock {
  enum class Rule {
    AtStart,      // in the unlocked list from the start
    NextTopping,  // by the topping rule: the next locked topping in catalogue order
    Queued,       // by the soup-and-condiment rule, at `place` in its queue (1 first)
  };
  Rule rule;
  int place = 0;
};
inline constexpr Unlock kAtStart{Unlock::Rule::AtStart};
inline constexpr Unlock kNextTopping{Unlock::Rule::NextTopping};
constexpr Unlock queued(int place) { return {Unlock::Rule::Queued, place}; }

struct Ingredient {
  // "Foods_3": the name of its category ("Condiment", "Foods", "Sauce", "Drink", "Noodle") and
  // a number or a soup's name.
  const char* key;
  const char* name;        // what the player reads: "Narutomaki"
  const char* texture;     // its button or drag source on the preparation table
  const char* lid;         // the lid over its button while it is locked; null for none
  const char* bowl_image;  // its picture in the serving and order bowls; null for soups
  // A soup's colour on the order's chart; the soup in the serving bowl is tinted from it.
  std::optional<fw::Color> chart_color;
  const char* tag;  // a noodle's thickness as its tag reads ("THIN"); null for the rest
  Unlock unlock;
};

// Every ingredient, in catalogue order.
std::span<const Ingredient> all();
// The ingredient with `key`, or null.
const Ingredient* find(std::string_view key);
// Whether `key` is of `category` (the category's name is part of every key).
bool in_category(std::string_view key, std::string_view category);

}  // namespace game::catalogue

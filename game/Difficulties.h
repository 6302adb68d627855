// The difficulties a play-through is played at, from the most forgiving to the strictest: the
// patience each order starts with, the wrong comparisons an order may hold and still satisfy,
// the words an order's rating gives and what the difficulty panel says of it. The rules, the
// judge, the difficulty panel and the command line all read them from here.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace game::difficulties {

struct Difficulty {
  const char* key;      // "easy": the choice kept in Globals.difficulty and the save
  const char* caption;  // "Easy": the panel's button
  const char* description;
  int patience_seconds;    // order_time_out["original"]
  int mistakes_tolerated;  // number_of_mistake_per_order
  // The rating word for 0, 1, 2 and 3 or more wrong comparisons.
  std::array<const char*, 4> ratings;

  const char* rating(int wrong) const;
};

// Every difficulty, from the most forgiving to the strictest.
std::span<const Difficulty> all();
// The difficulty `key` names, or null (the panel's "tutorial", a damaged save, nothing chosen).
const Difficulty* find(std::string_view key);
// The difficulty whose tolerance is in force for `mistakes_tolerated` wrong comparisons: the
// strictest that forgives no more than that (the strictest of all below every tolerance).
const Difficulty& for_tolerance(int mistakes_tolerated);
// The keys as a sentence: "easy, normal or hard".
std::string keys_in_words();

}  // namespace game::difficulties

/*
 * Defines the difficulty levels as constant rows and finds one by key or by tolerated mistakes.
 */
#include "game/Difficulties.h"

#include <algorithm>

namespace game::difficulties {

namespace {

constexpr Difficulty kDifficulties[] = {
    {"easy",
     "Easy",
     "Customers are usually patient and can overlook up to two mistakes in their orders.",
     90,
     2,
     {"Perfect", "Awesome", "Good", "Bad"}},
    {"normal",
     "Normal",
     "Customers are typically willing to wait, and one mistake in their order is acceptable.",
     60,
     1,
     {"Perfect", "Awesome", "Awful", "Terrible"}},
    {"hard",
     "Hard",
     "Customers are in a hurry, so mistakes are not acceptable.",
     45,
     0,
     {"Perfect", "Bad", "Awful", "Terrible"}},
};

}  // namespace

// Clamps the count to the ratings: on "normal", 2 wrong gives "Awful", 7 gives "Terrible" and -1
// gives "Perfect".
const char* Difficulty::rating(int wrong) const {
  const int last = static_cast<int>(ratings.size()) - 1;
  return ratings[std::clamp(wrong, 0, last)];
}

std::span<const Difficulty> all() { return kDifficulties; }

// Matches the lower-case key exactly, not the displayed name; "Easy" gives null.
const Difficulty* find(std::string_view key) {
  for (const Difficulty& d : kDifficulties)
    if (key == d.key) return &d;
  return nullptr;
}

// Picks the largest tolerance not above the given one: 5 gives easy, 1 gives normal. Below 0 no
// row fits, so the strictest, hard, is returned and the result is always a real row.
const Difficulty& for_tolerance(int mistakes_tolerated) {
  const Difficulty* best = nullptr;
  for (const Difficulty& d : kDifficulties)
    if (d.mistakes_tolerated <= mistakes_tolerated &&
        (!best || d.mistakes_tolerated > best->mistakes_tolerated))
      best = &d;
  if (best) return *best;
  return *std::min_element(
      std::begin(kDifficulties), std::end(kDifficulties),
      [](const Difficulty& a, const Difficulty& b) { return a.mistakes_tolerated < b.mistakes_tolerated; });
}

std::string keys_in_words() {
  std::string words;
  const std::size_t n = std::size(kDifficulties);
  for (std::size_t i = 0; i < n; ++i) {
    // Puts " or " before the last key only: "easy, normal or hard".
    if (i > 0) words += i + 1 == n ? " or " : ", ";
    words += kDifficulties[i].key;
  }
  return words;
}

}  // namespace game::difficulties

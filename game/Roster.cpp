/*
 * Holds the customer table and the lookups over it. An entry's place in the table is its visiting
 * index, and a row's place within an entry is its body stage, so reordering either changes what
 * index_of and the stage numbers refer to. The text keys are turned into those positions by find,
 * index_of and stage_of, which report an unknown key as null or nullopt.
 */
#include "game/Roster.h"

namespace game::roster {

namespace {

// Stages 4 and 5 share a scene and look 4 and differ only in position. An entry with fewer than
// kStages rows still compiles, leaving null scene pointers at the end.
constexpr Customer kCustomers[] = {
    {"Marumi",
     "assets/characters/Marumi/",
     "animation/_wip/marumi_idle_slim",
     "assets/characters/Marumi/idle.png",
     {{
         {"animation/_wip/marumi_eating_slim", 0, {0, 0}, {1, 1}},
         {"animation/_wip/marumi_eating_curvy", 1, {-62, -67}, {1.13, 1.13}},
         {"animation/_wip/marumi_eating_fat", 2, {-2, -32}, {1, 1}},
         {"animation/_wip/marumi_eating_obese", 3, {-15, 48}, {1, 1}},
         {"animation/_wip/marumi_monstrosity", 4, {0, -49}, {1, 1}},
         {"animation/_wip/marumi_monstrosity", 4, {0, -62}, {1, 1}},
     }}},
    {"Tsubane",
     "assets/characters/Tsubane/",
     "assets/tsubane_animation/idle_animation/tsubane_idle_slim",
     "assets/characters/Tsubane/idle.png",
     {{
         {"assets/tsubane_animation/eating_animation/tsubane_eating_slim", 0, {0, 0}, {1, 1}},
         {"assets/tsubane_animation/eating_animation/tsubane_eating_curvy", 1, {-62, -67}, {1.13, 1.13}},
         {"assets/tsubane_animation/eating_animation/tsubane_eating_fat", 2, {-22, 51}, {1, 1}},
         {"assets/tsubane_animation/eating_animation/tsubane_eating_obese", 3, {-15, 48}, {1, 1}},
         {"assets/tsubane_animation/eating_animation/tsubane_eating_montrosity", 4, {0, 0}, {1, 1}},
         {"assets/tsubane_animation/eating_animation/tsubane_eating_montrosity", 4, {0, -62}, {1, 1}},
     }}},
};

constexpr std::string_view kStagePrefix = "_body_type_";

}  // namespace

std::span<const Customer> customers() { return kCustomers; }

const Customer* find(std::string_view key) {
  for (const Customer& c : kCustomers)
    if (key == c.key) return &c;
  return nullptr;
}

std::optional<int> index_of(std::string_view key) {
  const Customer* c = find(key);
  if (!c) return std::nullopt;
  // Both pointers lie in the same array, so their difference is the index: 1 for "Tsubane".
  return static_cast<int>(c - kCustomers);
}

std::string stage_key(int stage) { return std::string(kStagePrefix) + std::to_string(stage); }

std::optional<int> stage_of(std::string_view key) {
  // Comparing with generated keys accepts exactly what stage_key writes: "_body_type_3" gives 3,
  // while "_body_type_03" and "_body_type_6" give nullopt.
  for (int stage = 0; stage < kStages; ++stage)
    if (key == stage_key(stage)) return stage;
  return std::nullopt;
}

}  // namespace game::roster

// The roster: the customers who visit the shop, in visiting order, each with the figure scene
// she walks in with and, per body stage, the figure scene shown, where it stands and its scale.
// Everything that names a customer or a body stage reads it from here: the visit cycle, the
// figure scenes registered under their identifiers, the menu's regulars, the save-slot details,
// the ending's summary and the checks of a loaded slot.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/Math.h"

namespace game::roster {

// Body stages of a visit, "_body_type_0" to "_body_type_5"; at the last the customer leaves.
constexpr int kStages = 6;
constexpr int kLastStage = kStages - 1;
// The largest figure a customer's parts make (her parts draw stages 0 to 4).
constexpr int kLargestFigure = 4;

// One body stage: the figure scene shown, the look it is put together with (0 to
// kLargestFigure), and where it stands and how large it is before any saved growth.
struct Stage {
  const char* scene;
  int look;
  fw::Vec2 position;
  fw::Vec2 scale;
};

struct Customer {
  const char* key;         // "Marumi": the key in saves and the name the player reads
  const char* parts;       // the folder of her figure's parts, with its closing slash
  const char* idle_scene;  // the figure she walks in with (drawn with look 0)
  const char* standing;    // her standing picture, outside a figure scene (the main menu)
  std::array<Stage, kStages> stages;
};

// Every customer, in visiting order.
std::span<const Customer> customers();
// The customer with `key`, or null.
const Customer* find(std::string_view key);
// The customer's place in the visiting order, or nullopt.
std::optional<int> index_of(std::string_view key);

// "_body_type_3" for stage 3.
std::string stage_key(int stage);
// The stage a key names, 0 to kLastStage; nullopt for anything else.
std::optional<int> stage_of(std::string_view key);

}  // namespace game::roster

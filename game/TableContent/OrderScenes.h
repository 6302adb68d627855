// The element trees of the order side, registered under the identifiers the game names: the
// order area and its order tickets, the serving-bowl holder and its serving bowls, the item
// and soup visuals, the status readouts and the condiment notice. The shop screen's composer
// calls this before it builds a screen that places them.
#pragma once

#include "framework/scene/SceneRegistry.h"

namespace game {

void register_order_scenes(fw::SceneRegistry& registry);

}  // namespace game

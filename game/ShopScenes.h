// The element trees of the shop screen and of its parts, registered under the identifiers the
// game names: the customer and its figures, the signage, the speech box, the preparation
// table with its buttons, and the whole screen game/Map. The screen also places the order
// side's elements, so register_order_scenes must fill the same registry before a Map is built.
#pragma once

#include "framework/scene/SceneRegistry.h"

namespace game {

void register_shop_scenes(fw::SceneRegistry& registry);

}  // namespace game

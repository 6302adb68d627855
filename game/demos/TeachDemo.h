// TeachDemo: developer screens that open the ending and the achievements gallery in a state
// worth a picture — a play-through finished well or lost, a gallery with one ending reached.
// The screenshot script photographs them.
#pragma once

#include "framework/scene/SceneRegistry.h"

namespace game {

struct TeachDemo {
  // game/demos/Ending/completed, game/demos/Ending/over and game/demos/Gallery/one_reached.
  static void register_in(fw::SceneRegistry& registry);
};

}  // namespace game

// The one list of the game's scene identifiers: every screen and element builder is
// registered here, and main, the tests and the benchmarks all fill their registries from it.
// A new screen joins the game (and the test that builds every identifier) by being added to
// register_all.
#pragma once

#include "framework/scene/SceneRegistry.h"

namespace game {

void register_all(fw::SceneRegistry& registry);

}  // namespace game

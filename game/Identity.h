// Who the game is to the framework: the name the player sees, the folder name of its data and
// installed resources, and the prefix of the environment variables it reads (RAMEN_COUNTER_LOG,
// RAMEN_COUNTER_DATA_DIR, ...).
#pragma once

#include "framework/core/AppIdentity.h"

namespace game {

inline fw::AppIdentity identity() { return {"Ramen Counter", "ramen-counter", "RAMEN_COUNTER"}; }

}  // namespace game

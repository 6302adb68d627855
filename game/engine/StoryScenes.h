// Registers the story engine's elements and screens: the controller element, the story
// debugger, the story screen and the demo screens that pose it for its pictures.
#pragma once

#include "framework/scene/SceneRegistry.h"

namespace game {

inline constexpr const char* kStoryManagerId = "game/engine/StoryManager";

void register_story_scenes(fw::SceneRegistry& registry);

}  // namespace game

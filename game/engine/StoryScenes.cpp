/*
 * Adds the manager and debugger builders under their ids itself, while the screen and the demo add
 * their own entries through register_in.
 */
#include "game/engine/StoryScenes.h"

#include "game/demos/StoryDemo.h"
#include "game/engine/StoryDebugger.h"
#include "game/engine/StoryManager.h"
#include "game/engine/StoryScreen.h"

namespace game {

void register_story_scenes(fw::SceneRegistry& registry) {
  registry.add(kStoryManagerId, [] { return StoryManager::build(); });
  registry.add(StoryDebugger::kId, [] { return StoryDebugger::build(); });
  StoryScreen::register_in(registry);
  StoryDemo::register_in(registry);
}

}  // namespace game

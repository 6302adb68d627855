#include "game/Registry.h"

#include "game/ShopScenes.h"
#include "game/TableContent/OrderScenes.h"
#include "game/demos/ShopDemo.h"
#include "game/demos/SkinGallery.h"
#include "game/demos/StoryDemo.h"
#include "game/scenes/GameEnding.h"
#include "game/ui/AchievementsGallery.h"
#include "game/engine/StoryScenes.h"
#include "game/ui/MenuDialogs.h"

namespace game {

void register_all(fw::SceneRegistry& registry) {
  SkinGallery::register_in(registry);
  register_order_scenes(registry);
  register_shop_scenes(registry);
  ShopDemo::register_in(registry);
  register_menu_dialogs(registry);
  GameEnding::register_in(registry);
  AchievementsGallery::register_in(registry);
  register_story_scenes(registry);
  StoryDemo::register_in(registry);
}

}  // namespace game

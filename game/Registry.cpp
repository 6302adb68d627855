/*
 * Fills a scene registry in place with the builders of the game's screens and elements, so that
 * other code can ask for a node by identifier, as build_map does with registry.instance. Entries
 * arrive in two ways: some pair an identifier with a builder right here, others hand the registry
 * to a function that does its own adding.
 */
#include "game/Registry.h"

#include "game/Menu.h"
#include "game/Character.h"
#include "game/CondimentButton.h"
#include "game/DragNDropPanel.h"
#include "game/DragPreview.h"
#include "game/DrinkButton.h"
#include "game/IngredientButton.h"
#include "game/LevelSignage.h"
#include "game/Map.h"
#include "game/SauceButton.h"
#include "game/SpeechBox.h"
#include "game/TableContent/TableContent.h"
#include "game/figures/CustomerFigure.h"
#include "game/SimpleWalkthrough.h"
#include "game/Tutorial.h"
#include "game/debug/Debug.h"
#include "game/decision_boxes/buy_decision_box.h"
#include "game/decision_boxes/description.h"
#include "game/demos/Animation.h"
#include "game/demos/DemoTitle.h"
#include "game/demos/progress_base.h"
#include "game/main/main.h"
#include "game/system/FrameThinner.h"
#include "game/ui/GameLinks.h"
#include "game/ui/Keycode.h"
#include "game/ui/MainHUD.h"
#include "game/ui/patreon_popup.h"
#include "game/TableContent/OrderScenes.h"
#include "game/demos/MenuDemo.h"
#include "game/demos/PanelDemo.h"
#include "game/demos/ShopDemo.h"
#include "game/demos/TeachDemo.h"
#include "game/demos/SkinGallery.h"
#include "game/intro/Intro.h"
#include "game/scenes/GameEnding.h"
#include "game/ui/AchievementsGallery.h"
#include "game/engine/StoryScenes.h"
#include "game/ui/Accessibility.h"
#include "game/ui/MenuDialogs.h"
#include "walkthrough/walkthrough.h"

namespace game {

void register_all(fw::SceneRegistry& registry) {
  // Calls of this form show no identifier; look for it in the owner's register_in.
  SkinGallery::register_in(registry);
  register_order_scenes(registry);
  // The shop screen and the elements it is made of.
  register_customer_figures(registry);
  // The builder is passed without being called, so adding an entry constructs no node here.
  // register_shop_scenes adds these same pairs down to TableContent, so a shop element wanted in
  // both registries needs a line in each.
  registry.add(Character::kId, Character::build_scene);
  registry.add(LevelSignage::kId, LevelSignage::build_scene);
  registry.add(SpeechBox::kId, SpeechBox::build_scene);
  registry.add(IngredientButton::kId, IngredientButton::build_scene);
  registry.add(CondimentButton::kId, CondimentButton::build_scene);
  registry.add(SauceButton::kId, SauceButton::build_scene);
  registry.add(DrinkButton::kId, DrinkButton::build_scene);
  // Noodle has no header of its own name among the includes; its declaration comes in through
  // another one, so dropping an include that looks unused can break this line.
  registry.add(Noodle::kId, Noodle::build_scene);
  registry.add(DragPreview::kId, DragPreview::build_scene);
  registry.add(TableContent::kId, TableContent::build_scene);
  Map::register_in(registry);
  ShopDemo::register_in(registry);
  TeachDemo::register_in(registry);
  PanelDemo::register_in(registry);
  register_menu_dialogs(registry);
  Intro::register_in(registry);
  Menu::register_in(registry);
  MenuDemo::register_in(registry);
  Accessibility::register_in(registry);
  GameEnding::register_in(registry);
  AchievementsGallery::register_in(registry);
  register_story_scenes(registry);
  walkthrough::register_in(registry);
  SimpleWalkthrough::register_in(registry);
  Tutorial::register_in(registry);
  // Developer tools.
  Debug::register_in(registry);
  DemoTitle::register_in(registry);
  progress_base::register_in(registry);
  FrameThinner::register_in(registry);
  Animation::register_in(registry);
  // A name before :: is looked up only among namespaces, types and templates, so this cannot pick
  // up the program's entry function.
  main::register_in(registry);
  // Small dialogs and widgets.
  GameLinks::register_in(registry);
  patreon_popup::register_in(registry);
  Keycode::register_in(registry);
  MainHUD::register_in(registry);
  description::register_in(registry);
  buy_decision_box::register_in(registry);
}

}  // namespace game

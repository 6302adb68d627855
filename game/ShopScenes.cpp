#include "game/ShopScenes.h"
#include "game/system/Assists.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "framework/audio/AudioPlayer.h"
#include "framework/core/Log.h"
#include "framework/render/Sprite.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/Timer.h"
#include "framework/ui/VBoxContainer.h"
#include "framework/ui/GridContainer.h"
#include "framework/ui/Label.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/RichTextLabel.h"
#include "framework/ui/TextureButton.h"
#include "framework/ui/TextureRect.h"
#include "game/ui/ElementMakers.h"
#include "game/Character.h"
#include "game/CondimentButton.h"
#include "game/DragNDropPanel.h"
#include "game/DragPreview.h"
#include "game/DrinkButton.h"
#include "game/IngredientButton.h"
#include "game/LevelSignage.h"
#include "game/SauceButton.h"
#include "game/system/Save.h"
#include "game/SpeechBox.h"
#include "game/TableContent/IngredientArea.h"
#include "sound/Sound.h"
#include "game/TableContent/NoodleArea.h"
#include "game/TableContent/Pot.h"
#include "game/TableContent/ServingArea.h"
#include "game/TableContent/TableContent.h"
#include "game/TrackedRef.h"
#include "game/figures/CustomerFigure.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/HouseStyle.h"
#include "game/ui/Notification.h"

namespace game {

using fw::Animation;
using fw::Color;
using fw::Interpolation;
using fw::Rect2;
using fw::StretchMode;
using fw::Vec2;

namespace {

const std::string kShop = "assets/ui/shop/";

// Where the shop screen shows the customer: her scale, and where her brow stands.
constexpr double kCustomerScale = 0.68;
constexpr Vec2 kCustomerBrow{880, 248};
// Where the signage hangs: over the place of the order ticket, which is gone by then.
constexpr Vec2 kSignageAt{1538, 0};
using make::box;
using make::image;

// The veil that shows the screen cover: it darkens the preparation table while the cover
// stops the player's hands, and fades in and out with the cover instead of blinking.
class CoverVeil : public fw::TextureRect {
 public:
  static constexpr double kFade = 0.25;  // seconds from clear to dark

  CoverVeil(const fw::CanvasItem& cover, std::string texture)
      : fw::TextureRect("CoverVeil", std::move(texture)), cover_(&cover) {
    set_mouse_filter(fw::MouseFilter::Ignore);
    set_modulate({1, 1, 1, 0});
  }

  void process(double dt) override {
    const fw::CanvasItem* cover = cover_.get();
    const double target = cover && cover->visible() ? 1.0 : 0.0;
    fw::Color m = modulate();
    m.a = target > m.a ? std::min(target, m.a + dt / kFade) : std::max(target, m.a - dt / kFade);
    set_modulate(m);
    set_visible(m.a > 0);
  }

 private:
  TrackedRef<const fw::CanvasItem> cover_;
};

// --- the shop screen ---

// An element of the order side, placed on the screen; a missing one is logged.
void place(fw::Node& parent, const fw::SceneRegistry& registry, const char* id, const char* name, Vec2 at) {
  std::unique_ptr<fw::Node> node = registry.instance(id);
  if (!node) return;
  node->set_name(name);
  if (auto* c = dynamic_cast<fw::Control*>(node.get()))
    c->set_position(at);
  else if (auto* n = dynamic_cast<fw::Node2D*>(node.get()))
    n->set_position(at);
  parent.add_child(std::move(node));
}

std::unique_ptr<fw::Node> build_map(const fw::SceneRegistry& registry) {
  auto map = std::make_unique<fw::Control>("Map");
  map->set_rect({0, 0, 1920, 1080});
  map->set_mouse_filter(fw::MouseFilter::Ignore);

  // The readouts come first in the tree, so they hear the first customer's mood arrive; their
  // layer draws them above everything.
  auto* hud = map->add<fw::CanvasLayer>("HUD", 1);
  // The mood sits right of the others, so its rising +/- figure falls between the customer's
  // head and the order ticket instead of onto the speech bubble.
  place(*hud, registry, "game/Time", "Time", {24, 14});
  place(*hud, registry, "game/KG", "KG", {324, 14});
  place(*hud, registry, "game/RamenAccuracy", "RamenAccuracy", {624, 14});
  place(*hud, registry, "game/Mood", "Mood", {924, 14});

  image(*map, "Background", kShop + "background.png", {0, 0, 1920, 1080});
  // The shop's own tune, livelier than the menu's.
  map->add_child(Sound::screen_music(Sound::kShopMusic));
  // The customer is shown at kCustomerScale with her brow, the point her growth keeps in
  // place, at kCustomerBrow: between the speech bubble and the order ticket, low enough that
  // the head of the largest customer (65 bowls grown, 1.65 times her size) still clears the
  // readouts while she breathes, and high enough that the counter cuts a slim customer at the
  // sash, so every bowl's growth shows on the body.
  auto character = registry.instance("game/Character");
  if (auto* c = dynamic_cast<fw::Node2D*>(character.get())) {
    c->set_scale({kCustomerScale, kCustomerScale});
    c->set_position(kCustomerBrow - CustomerFigure::kGrowthCentre * kCustomerScale);
  }
  if (character) map->add_child(std::move(character));
  image(*map, "Counter", kShop + "counter_front.png", {0, 650, 1920, 430});
  // The order ticket hangs beside the customer; the bowl being made sits on the player's side
  // of the counter, under the speech bubble.
  place(*map, registry, "game/TableContent/OrderArea", "OrderArea", {1250, 96});
  place(*map, registry, "game/TableContent/Bowl", "Bowl", {12, 292});

  auto table = registry.instance("game/TableContent/TableContent");
  if (auto* t = dynamic_cast<fw::Control*>(table.get())) t->set_position({0, 620});
  if (table) map->add_child(std::move(table));

  // While a customer walks in or leaves, the cover stops the player's hands all over the
  // screen; its veil darkens only the counter and the table, so the customer stays bright
  // while she walks and speaks.
  auto* cover = box(*map, "ScreenCover", {0, 0, 1920, 1080});
  cover->set_mouse_filter(fw::MouseFilter::Stop);
  cover->add_tag(Character::kCoverTag);
  cover->hide();
  auto* veil = map->add_child(std::make_unique<CoverVeil>(*cover, kShop + "screen_cover.png"));
  veil->set_expand(true);
  veil->set_stretch_mode(StretchMode::Tile);
  veil->set_rect({0, 612, 1920, 468});

  auto signage = registry.instance("game/LevelSignage");
  // The verdict hangs where the order ticket hung, so the customer's face stays in view.
  if (auto* s = dynamic_cast<fw::Node2D*>(signage.get())) s->set_position(kSignageAt);
  if (signage) map->add_child(std::move(signage));

  auto speech = registry.instance("game/SpeechBox");
  if (auto* s = dynamic_cast<fw::Control*>(speech.get())) {
    // Its tail reaches towards the customer's cheek.
    s->set_position({88, 78});
    s->set_scale({0.8, 0.8});
  }
  if (speech) map->add_child(std::move(speech));

  auto* dialogs = map->add<fw::CanvasLayer>("Dialogs", 2);
  dialogs->add_tag(Save::kNotInThumbnail);  // a save's picture shows the shop itself
  place(*dialogs, registry, "game/ui/CondimentNotice", "CondimentNotice", {0, 0});
  // The pause menu, with the pause button and the way back to the main menu.
  if (registry.has("game/ui/PauseMenu")) place(*map, registry, "game/ui/PauseMenu", "PauseMenu", {0, 0});
  return map;
}

}  // namespace

void register_shop_scenes(fw::SceneRegistry& registry) {
  register_customer_figures(registry);
  registry.add(Character::kId, Character::build_scene);
  registry.add(LevelSignage::kId, LevelSignage::build_scene);
  registry.add(SpeechBox::kId, SpeechBox::build_scene);
  registry.add(IngredientButton::kId, IngredientButton::build_scene);
  registry.add(CondimentButton::kId, CondimentButton::build_scene);
  registry.add(SauceButton::kId, SauceButton::build_scene);
  registry.add(DrinkButton::kId, DrinkButton::build_scene);
  registry.add(Noodle::kId, Noodle::build_scene);
  registry.add(DragPreview::kId, DragPreview::build_scene);
  registry.add(TableContent::kId, TableContent::build_scene);
  registry.add("game/Map", [&registry] { return build_map(registry); });
}

}  // namespace game

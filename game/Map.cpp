#include "game/Map.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Build.h"
#include "game/Character.h"
#include "game/Globals.h"
#include "game/LevelSignage.h"
#include "game/SceneTransition.h"
#include "game/Services.h"
#include "game/SpeechBox.h"
#include "game/TableContent/TableContent.h"
#include "game/TrackedRef.h"
#include "game/figures/CustomerFigure.h"
#include "game/system/Save.h"
#include "game/ui/ElementMakers.h"
#include "sound/Sound.h"

namespace game {

namespace {

using fw::Vec2;

// Where the shop screen shows the customer: her scale, and where her brow stands.
constexpr double kCustomerScale = 0.68;
constexpr Vec2 kCustomerBrow{880, 248};
// Where the signage hangs: over the place of the order ticket, which is gone by then.
constexpr Vec2 kSignageAt{1538, 0};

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

  // A screen that comes in under the fade between screens has its veil start as the cover is
  // (the customer's walk-in shows the cover as the screen enters the tree, before this): it
  // does not fade in under the lifting veil, which would then have the whole table drawn
  // again in every frame of the lift.
  void ready() override {
    const SceneTransition* fade_in = globals().transition();
    if (fade_in && fade_in->cover() > 0) fade(kFade);
  }
  void process(double dt) override { fade(dt); }

 private:
  void fade(double dt) {
    const fw::CanvasItem* cover = cover_.get();
    const double target = cover && cover->visible() ? 1.0 : 0.0;
    fw::Color m = modulate();
    m.a = target > m.a ? std::min(target, m.a + dt / kFade) : std::max(target, m.a - dt / kFade);
    set_modulate(m);
    set_visible(m.a > 0);
  }

  TrackedRef<const fw::CanvasItem> cover_;
};

// Where an element registered elsewhere goes on the screen.
struct Placing {
  Vec2 at{};
  std::optional<Vec2> scale{};
  const char* name = nullptr;  // renames the element
};

// The element registered under `id`, placed on the screen; null (logged by the registry) when
// it is missing.
std::unique_ptr<fw::Node> element(const fw::SceneRegistry& registry, const char* id, const Placing& p) {
  std::unique_ptr<fw::Node> node = registry.instance(id);
  if (!node) return node;
  if (p.name) node->set_name(p.name);
  if (auto* c = dynamic_cast<fw::Control*>(node.get())) {
    c->set_position(p.at);
    if (p.scale) c->set_scale(*p.scale);
  } else if (auto* n = dynamic_cast<fw::Node2D*>(node.get())) {
    n->set_position(p.at);
    if (p.scale) n->set_scale(*p.scale);
  }
  return node;
}

}  // namespace

std::unique_ptr<fw::Node> Map::build_scene(const fw::SceneRegistry& registry) {
  using namespace fw::build;
  const auto placed = [&registry](const char* id, const Placing& p) { return element(registry, id, p); };
  constexpr fw::Rect2 kWhole{0, 0, 1920, 1080};
  fw::Control* cover = nullptr;
  return control(
      "Map", {.rect = kWhole, .mouse = fw::MouseFilter::Ignore},
      {// The readouts come first in the tree, so they hear the first customer's mood arrive;
       // their layer draws them above everything. The mood sits right of the others, so its
       // rising +/- figure falls between the customer's head and the order ticket instead of
       // onto the speech bubble.
       layer("HUD", {.layer = 1},
             {placed("game/Time", {.at = {24, 14}, .name = "Time"}),
              placed("game/KG", {.at = {324, 14}, .name = "KG"}),
              placed("game/RamenAccuracy", {.at = {624, 14}, .name = "RamenAccuracy"}),
              placed("game/Mood", {.at = {924, 14}, .name = "Mood"})}),
       make::picture("Background", make::shop_art("background.png"), kWhole),
       // The shop's own tune, livelier than the menu's.
       Sound::screen_music(Sound::kShopMusic),
       // The customer is shown at kCustomerScale with her brow, the point her growth keeps in
       // place, at kCustomerBrow: between the speech bubble and the order ticket, low enough
       // that the head of the largest customer (65 bowls grown, 1.65 times her size) still
       // clears the readouts while she breathes, and high enough that the counter cuts a slim
       // customer at the sash, so every bowl's growth shows on the body.
       placed(Character::kId, {.at = kCustomerBrow - CustomerFigure::kGrowthCentre * kCustomerScale,
                               .scale = Vec2{kCustomerScale, kCustomerScale}}),
       make::picture("Counter", make::shop_art("counter_front.png"), {0, 650, 1920, 430}),
       // The order ticket hangs beside the customer; the bowl being made sits on the player's
       // side of the counter, under the speech bubble.
       placed("game/TableContent/OrderArea", {.at = {1250, 96}, .name = "OrderArea"}),
       placed("game/TableContent/Bowl", {.at = {12, 292}, .name = "Bowl"}),
       placed(TableContent::kId, {.at = {0, 620}}),
       // While a customer walks in or leaves, the cover stops the player's hands all over the
       // screen; its veil darkens only the counter and the table, so the customer stays bright
       // while she walks and speaks.
       keep(cover, control("ScreenCover", {.rect = kWhole,
                                           .mouse = fw::MouseFilter::Stop,
                                           .visible = false,
                                           .tags = {Character::kCoverTag}})),
       with(std::make_unique<CoverVeil>(*cover, make::shop_art("screen_cover.png")),
            {.rect = fw::Rect2{0, 612, 1920, 468}, .expand = true, .stretch = fw::StretchMode::Tile}),
       // The verdict hangs where the order ticket hung, so the customer's face stays in view.
       placed(LevelSignage::kId, {.at = kSignageAt}),
       // The speech box's tail reaches towards the customer's cheek.
       placed(SpeechBox::kId, {.at = {88, 78}, .scale = Vec2{0.8, 0.8}}),
       layer("Dialogs", {.tags = {Save::kNotInThumbnail}, .layer = 2},  // a save's picture shows the shop
             {placed("game/ui/CondimentNotice", {.at = {0, 0}, .name = "CondimentNotice"})}),
       // The pause menu, with the pause button and the way back to the main menu.
       registry.has("game/ui/PauseMenu") ? placed("game/ui/PauseMenu", {.at = {0, 0}, .name = "PauseMenu"})
                                         : nullptr});
}

void Map::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [&registry] { return build_scene(registry); });
}

}  // namespace game

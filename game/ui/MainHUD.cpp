/*
 * Builds a 520 by 96 bar that waits, fully transparent, above its layer's top edge, with two 0.3
 * second animations that bring it in and take it out. build() stores them in the player under the
 * names that show_HUD() plays. enter_tree() looks the player up, so a show_HUD() call before the
 * node is in the tree moves nothing.
 */
#include "game/ui/MainHUD.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Build.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {
using namespace fw::build;
using fw::Rect2;
using fw::Vec2;
constexpr Vec2 kSize{520, 96};
constexpr double kSlide = 0.3;
}  // namespace

MainHUD::MainHUD(std::string name) : fw::Control(std::move(name)) {
  set_size(kSize);
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void MainHUD::enter_tree() { anim_ = find_as<fw::AnimationPlayer>("Anim"); }

void MainHUD::show_HUD(bool show) {
  if (anim_) anim_->play(show ? "intro" : "outro");
  showing = false;
}

std::unique_ptr<fw::Node> MainHUD::build() {
  auto hud = node<MainHUD>("");
  // The bar starts where "outro" leaves it: y is -96 - 16 = -112, so its lower edge sits 16 above
  // the layer's top.
  auto* bar = hud->add_child(
      panel("Bar", {.rect = Rect2({0, -kSize.y - 16}, kSize), .modulate = fw::Color(1, 1, 1, 0)},
            {label("Label", {.rect = Rect2(28, 0, kSize.x - 56, kSize.y),
                             .text = "Today's special: tonkotsu",
                             .valign = fw::VAlign::Center,
                             .font_size = type::body,
                             .font_color = palette::noren_indigo,
                             .font = "title"})}));
  // One recipe serves both directions by swapping the end keys: in runs y from -112 to 0 and alpha
  // from 0 to 1, out the reverse.
  auto slide = [bar](bool in) {
    const Vec2 out_pos{0, -kSize.y - 16}, in_pos{0, 0};
    fw::Animation a(kSlide);
    a.track<Vec2>([bar](const Vec2& p) { bar->set_position(p); },
                  {{0.0, in ? out_pos : in_pos}, {kSlide, in ? in_pos : out_pos}}, fw::Interpolation::Linear,
                  bar);
    a.track<fw::Color>([bar](const fw::Color& c) { bar->set_modulate(c); },
                       {{0.0, fw::Color(1, 1, 1, in ? 0 : 1)}, {kSlide, fw::Color(1, 1, 1, in ? 1 : 0)}},
                       fw::Interpolation::Linear, bar);
    return a;
  };
  auto* anim = hud->add<fw::AnimationPlayer>("Anim");
  anim->add_animation("intro", slide(true));
  anim->add_animation("outro", slide(false));
  return hud;
}

void MainHUD::register_in(fw::SceneRegistry& registry) { registry.add(kId, build); }

}  // namespace game

/*
 * Builds a page with a bowl, two buttons and a player holding two animations, "sample" and
 * "RESET". The buttons call play_animation, which picks one by name on the player that enter_tree
 * looked up. Both animations drive the same two properties, position and rotation, so the reset
 * undoes whatever the sample changed, even when it is stopped half way.
 */
#include "game/demos/Animation.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Build.h"
#include "game/demos/DevPage.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {
using namespace fw::build;
using fw::Color;
using fw::Rect2;
using fw::Vec2;
// Used for the built position, the hop's resting keys and the reset key, so the three cannot drift
// apart.
constexpr Vec2 kBowlAt{960, 560};
}  // namespace

Animation::Animation(std::string name) : fw::Control(std::move(name)) {
  set_size({1920, 1080});
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void Animation::enter_tree() { anim_ = find_as<fw::AnimationPlayer>("AnimationPlayer"); }

void Animation::play_animation(bool play) {
  // Until enter_tree has found the player, a call does nothing.
  if (anim_) anim_->play(play ? "sample" : "RESET");
}

std::unique_ptr<fw::Node> Animation::build() {
  auto page = std::make_unique<Animation>();
  // The button callbacks keep this raw pointer. Returning the unique_ptr moves ownership but not
  // the object, so it stays valid.
  Animation* self = page.get();
  add_children(*page, {dev_page::backdrop("Animation", "an animation and its reset pose")});
  fw::Sprite* bowl = nullptr;
  // bowl has to be filled in here, before the track callbacks below copy the pointer.
  add_children(*page, {keep(bowl, sprite("Bowl", {.position = kBowlAt, .texture = "assets/icon.png"})),
                       hbox("Buttons", {.rect = Rect2(960 - 300, 800, 600, 84), .separation = space::m},
                            {button("Play", {.min_size = Vec2(288, 84),
                                             .on_pressed = [self] { self->play_animation(true); },
                                             .text = "Play"}),
                             button("Reset", {.min_size = Vec2(288, 84),
                                              .on_pressed = [self] { self->play_animation(false); },
                                              .text = "Reset"})})});
  if (auto* reset = self->find_as<fw::Button>("Buttons/Reset")) look::secondary(*reset);

  fw::Animation sample(1.2);
  // Y grows downward, so subtracting lifts the bowl: from 560 to 500 at 0.25 s, back at 0.5, a
  // smaller hop to 542 at 0.62, and at rest from 0.75 until the end at 1.2.
  sample.track<Vec2>([bowl](const Vec2& p) { bowl->set_position(p); },
                     {{0.0, kBowlAt},
                      {0.25, kBowlAt - Vec2(0, 60)},
                      {0.5, kBowlAt},
                      {0.62, kBowlAt - Vec2(0, 18)},
                      {0.75, kBowlAt}},
                     fw::Interpolation::Linear, bowl);
  // The tilt peaks with the first hop: half way up, at 0.125 s, the bowl is at y 530 and turned by
  // -0.06.
  sample.track<double>([bowl](double r) { bowl->set_rotation(r); }, {{0.0, 0.0}, {0.25, -0.12}, {0.5, 0.0}},
                       fw::Interpolation::Linear, bowl);
  // Zero length with a single key at time 0, so it sets a pose and has no motion.
  fw::Animation reset(0.0);
  reset.track<Vec2>([bowl](const Vec2& p) { bowl->set_position(p); }, {{0.0, kBowlAt}},
                    fw::Interpolation::Linear, bowl);
  reset.track<double>([bowl](double r) { bowl->set_rotation(r); }, {{0.0, 0.0}}, fw::Interpolation::Linear,
                      bowl);
  // The name must match the one enter_tree searches for.
  auto* anim = page->add<fw::AnimationPlayer>("AnimationPlayer");
  anim->add_animation("sample", std::move(sample));
  anim->add_animation("RESET", std::move(reset));
  return page;
}

void Animation::register_in(fw::SceneRegistry& registry) { registry.add(kId, build); }

}  // namespace game

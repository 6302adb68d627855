/*
 * Swings a verdict sign into view and takes it away again with a single animation. show_signage()
 * sets the text and plays "intro" forwards, and on_finished() then plays it backwards. Both runs
 * finish under the same name, so retracting_ tells them apart and keeps the second finish from
 * starting another run.
 */
#include "game/LevelSignage.h"
#include "framework/ui/Build.h"
#include "framework/scene/AnimTracks.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Label.h"

namespace game {

LevelSignage::LevelSignage(std::string name) : fw::Node2D(std::move(name)) {}

void LevelSignage::ready() {
  label_ = fw::child<fw::Label>(*this, "Board/Label");
  anim_ = fw::child<fw::AnimationPlayer>(*this, "Anim");
  if (anim_) anim_->animation_finished.connect([this](const std::string& n) { on_finished(n); }, this);
}

void LevelSignage::show_signage(bool satisfied) {
  if (label_) label_->set_text(satisfied ? kSatisfied : kUnsatisfied);
  // A new verdict can arrive while the sign is going back up; a flag left set would make
  // on_finished() take the new swing for the return and leave the sign hanging.
  retracting_ = false;
  if (anim_) anim_->play("intro");
}

void LevelSignage::on_finished(const std::string& name) {
  if (name != "intro") return;
  if (retracting_) {
    retracting_ = false;
    return;
  }
  retracting_ = true;
  anim_->play_backwards("intro");
}

std::unique_ptr<fw::Node> LevelSignage::build_scene() {
  using namespace fw::build;
  fw::Control* board = nullptr;
  auto s = with(std::make_unique<LevelSignage>(), {},
                {keep(board, control("Board",
                                     {.rect = fw::Rect2{-320, -300, 640, 260},
                                      .pivot = fw::Vec2{320, 0},
                                      .mouse = fw::MouseFilter::Ignore},
                                     {make::picture("Sign", make::shop_art("signage.png"), {0, 0, 640, 260}),
                                      make::text("Label", kSatisfied, {40, 118, 560, 80}, type::h2,
                                                 palette::ink, fw::HAlign::Center)}))});
  // Swings down on its cords with a little overshoot, hangs a moment, and (played back) is
  // pulled up again.
  fw::Animation intro(1.7);
  // The last movement ends at 0.9 s, so the sign rests for 0.8 s before 1.7 s, and the backward
  // run begins with the same rest.
  intro.track(fw::anim::position(*board),
              {{0.0, {-320, -300}}, {0.35, {-320, 96}}, {0.5, {-320, 70}}, {0.62, {-320, 80}}});
  intro.track(fw::anim::rotation(*board),
              {{0.0, 0.0}, {0.35, 0.05}, {0.55, -0.03}, {0.75, 0.015}, {0.9, 0.0}});
  s->add_child(animation_player("Anim", {.animations = {{"intro", std::move(intro)}}}));
  return s;
}

}  // namespace game

#include "game/LevelSignage.h"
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

}  // namespace game

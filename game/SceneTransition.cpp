#include "game/SceneTransition.h"

#include <algorithm>

#include "framework/scene/SceneTree.h"
#include "game/system/Assists.h"
#include "game/ui/HouseStyle.h"

namespace game {

SceneTransition::SceneTransition() : fw::CanvasLayer("Transition", kLayer) {
  set_pause_mode(fw::PauseMode::Always);
  veil_ = add<fw::ColorRect>("Veil", palette::ink);
  veil_->set_rect(fw::Rect2(0, 0, 1920, 1080));
  anim_ = add<fw::AnimationPlayer>("Anim");

  // Eased both ways, so the fade neither snaps shut nor lingers at the dark end.
  auto ease = [](double t) { return t * t * (3 - 2 * t); };
  fw::Animation outro(kOutroSeconds);
  // A close asked for while the veil is half lifted darkens on from where the veil is.
  outro.track<double>([this, ease](const double& t) { set_cover(std::max(cover_, ease(t))); },
                      {{0.0, 0.0}, {kOutroSeconds, 1.0}}, fw::Interpolation::Linear, this);
  // Reduced motion halves both halves of the fade.
  outro.set_pace([] { return assists().fade_speed(); });
  anim_->add_animation("outro", std::move(outro));
  fw::Animation intro(kIntroSeconds);
  intro.track<double>([this, ease](const double& t) { set_cover(1.0 - ease(t)); },
                      {{0.0, 0.0}, {kIntroSeconds, 1.0}}, fw::Interpolation::Linear, this);
  intro.set_pace([] { return assists().fade_speed(); });
  anim_->add_animation("intro", std::move(intro));
  // The leaving screen is not drawn again under the closing veil: it stays as it was when the
  // veil began to close. The arriving one is drawn live as the veil lifts, but only where it
  // changes: what stays still under the veil is not drawn again each frame.
  anim_->animation_started.connect(
      [this](const std::string& name) { hold_below(name == "outro" || name == "intro", name == "intro"); },
      this);
  anim_->animation_finished.connect(
      [this](const std::string& name) {
        if (name == "intro") hold_below(false);
      },
      this);
  set_cover(0.0);
}

void SceneTransition::prepare_next(std::string id) {
  prepare_ = std::move(id);
  prepare_after_ = tree() ? tree()->frame_count() : 0;
  set_process(true);
}

void SceneTransition::process(double) {
  fw::SceneTree* t = tree();
  if (!t) return;
  if (!prepare_.empty() && t->frame_count() > prepare_after_) {
    const std::string id = std::move(prepare_);
    prepare_.clear();
    t->prepare_scene(id);
  }
  if (prepare_.empty()) set_process(false);
}

void SceneTransition::set_cover(double amount) {
  cover_ = std::clamp(amount, 0.0, 1.0);
  fw::Color c = palette::ink;
  c.a = cover_;
  veil_->set_color(c);
  // A clear veil is not drawn and lets every click through.
  veil_->set_visible(cover_ > 0.0);
}

}  // namespace game

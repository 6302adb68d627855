/*
 * Sends soup units either from the held signal or, with the tap-to-pour assist, from process while
 * pouring_ is set. A press toggles that flag through start_pouring and stop_pouring, which also
 * keep g_pouring pointing at the one button that pours by itself. Leaving the tree or being
 * destroyed clears that shared pointer, so it does not outlive its button.
 */
#include "game/SauceButton.h"
#include "framework/ui/Build.h"
#include "framework/scene/AnimTracks.h"

#include "framework/audio/AudioPlayer.h"
#include "game/BowlManager.h"
#include "game/Services.h"
#include "game/system/Assists.h"

namespace game {

namespace {
// The button that pours by itself under tap to pour, if any.
SauceButton* g_pouring = nullptr;

// The running check comes first because bowl_manager() aborts the program when no services exist.
bool bar_full() { return Services::running() && bowl_manager().sauce_fill_amount >= 100; }
}  // namespace

SauceButton::~SauceButton() {
  if (g_pouring == this) g_pouring = nullptr;
}

void SauceButton::ready() {
  IngredientButton::ready();
  button_down.connect(
      [this] {
        if (assists().tap_to_pour) {
          if (pouring_)
            stop_pouring();
          else
            start_pouring();
          return;
        }
        if (sfx() && !sfx()->is_playing()) sfx()->play();
      },
      this);
  held.connect(
      [this] {
        if (!assists().tap_to_pour) send(kSoupVisual);
      },
      this);
  button_up.connect(
      [this] {
        // Under tap to pour the release follows the press that started the pour, so the sound must
        // carry on past it.
        if (!pouring_ && sfx()) sfx()->stop();
      },
      this);
}

void SauceButton::start_pouring() {
  if (disabled() || bar_full()) return;
  // The earlier button has to stop before g_pouring is overwritten, or it would go on pouring with
  // nothing pointing at it.
  if (g_pouring && g_pouring != this) g_pouring->stop_pouring();
  g_pouring = this;
  pouring_ = true;
  if (sfx() && !sfx()->is_playing()) sfx()->play();
}

void SauceButton::stop_pouring() {
  if (g_pouring == this) g_pouring = nullptr;
  if (!pouring_) return;
  pouring_ = false;
  if (sfx()) sfx()->stop();
}

void SauceButton::process(double dt) {
  IngredientButton::process(dt);
  if (!pouring_) return;
  // Checked before each send, since the assist can be switched off or the bar filled in the middle
  // of a pour.
  if (disabled() || !assists().tap_to_pour || bar_full()) {
    stop_pouring();
    return;
  }
  send(kSoupVisual);
}

void SauceButton::exit_tree() {
  stop_pouring();
  IngredientButton::exit_tree();
}

std::unique_ptr<fw::Node> SauceButton::build_scene() {
  auto node = dress(std::make_unique<SauceButton>(), {96, 106}, "pour.wav");
  auto* b = static_cast<SauceButton*>(node.get());
  fw::Animation pour(0.14);
  pour.track(fw::anim::rotation(*b), {{0.0, 0.0}, {0.14, -0.22}});
  auto* anim =
      b->add_child(fw::build::animation_player("PourAnim", {.animations = {{"pour", std::move(pour)}}}));
  b->button_down.connect([anim] { anim->play("pour"); }, b);
  b->button_up.connect([anim] { anim->play_backwards("pour"); }, b);
  return node;
}

}  // namespace game

/*
 * Fades one or two players toward whole-decibel targets. cross_fade clears the previous fade,
 * fills the slots and starts the timer; each tick runs the slots' actions through apply and step.
 * When a player has no further to go and is_fade_finished holds, step calls reset_values, which
 * ends the fade for both slots.
 */
#include "sound/SoundV2.h"

namespace game {

SoundV2::SoundV2() : fw::Node("SoundV2") {
  set_pause_mode(fw::PauseMode::Always);
  click_ = add<fw::AudioPlayer>("Click");
  click_->set_stream(kClickPath);
  click_->set_bus("effects");
  timer_ = add<fw::Timer>("CrossfadeTimer", kStepInterval, false);
  timer_->timeout.connect([this] { on_tick(); }, this);
}

void SoundV2::play_click() { click_->play(0.0); }

void SoundV2::cross_fade(fw::AudioPlayer* player, Action alpha_action, int alpha_target,
                         fw::AudioPlayer* second, Action beta_action, int beta_target, int increment) {
  // Must come first: otherwise a call with a single player would keep the second player of the
  // fade before.
  reset_values();
  if (player) {
    alpha_node = player;
    alpha_fade_action = alpha_action;
    alpha_target_volume = alpha_target;
    player->play(0.0);
  }
  cross_fade_increment = increment;
  if (second) {
    beta_node = second;
    beta_fade_action = beta_action;
    beta_target_volume = beta_target;
    second->play(0.0);
  }
  timer_->start(kStepInterval);
}

void SoundV2::stop_all() {
  reset_values();
  // The service's own players; a player that belongs elsewhere and was only being faded is
  // left playing.
  for (const auto& child : children())
    if (auto* player = dynamic_cast<fw::AudioPlayer*>(child.get())) player->stop();
}

// Touches neither playback nor volume, so players of an interrupted fade stay at the level they
// had reached.
void SoundV2::reset_values() {
  alpha_node.reset();
  alpha_fade_action.reset();
  alpha_target_volume.reset();
  beta_node.reset();
  beta_fade_action.reset();
  beta_target_volume.reset();
  cross_fade_increment = 0;
  timer_->stop();
}

// The comparison is exact, so the distance to the target has to be a multiple of the increment:
// from -20, steps of 4 land on 0, while steps of 3 go from -2 to 1.
bool SoundV2::is_fade_finished() const {
  const fw::AudioPlayer* a = alpha_node.get();
  const fw::AudioPlayer* b = beta_node.get();
  return (a && alpha_target_volume && a->volume_db() == *alpha_target_volume) ||
         (b && beta_target_volume && b->volume_db() == *beta_target_volume);
}

void SoundV2::on_tick() {
  if (fw::AudioPlayer* a = alpha_node.get(); a && alpha_fade_action) apply(*alpha_fade_action, a);
  // The alpha step may have finished the fade and emptied the beta slot.
  if (fw::AudioPlayer* b = beta_node.get(); b && beta_fade_action) apply(*beta_fade_action, b);
}

void SoundV2::apply(Action action, fw::AudioPlayer* player) {
  if (action == STOP) {
    player->stop();
    return;
  }
  const bool up = action == HIGH;
  if (player == alpha_node.get()) {
    step(player, alpha_target_volume, up);
    return;
  }
  // A beta step moves the alpha player first, then the beta player toward its own target.
  step(alpha_node.get(), alpha_target_volume, up);
  // The line above uses beta's direction for alpha: with both HIGH, alpha climbs twice a tick,
  // while a LOW beta leaves an alpha below its target alone. If that step ended the fade, beta's
  // target is now empty and this call returns at once.
  step(player, beta_target_volume, up);
}

void SoundV2::step(fw::AudioPlayer* player, const std::optional<int>& target, bool up) {
  if (!player || !target) return;
  const double volume = player->volume_db();
  if (up ? volume < *target : volume > *target)
    player->set_volume_db(volume + (up ? cross_fade_increment : -cross_fade_increment));
  else if (is_fade_finished())
    reset_values();
}

}  // namespace game

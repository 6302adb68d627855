// SoundV2: a two-slot fade engine. Each slot holds a player, an action (lower, raise, stop)
// and a whole-decibel target; a repeating timer steps the players toward their targets until
// one of them meets its target exactly.
#pragma once

#include <optional>

#include "framework/audio/AudioPlayer.h"
#include "framework/scene/Node.h"
#include "framework/scene/Timer.h"
#include "game/TrackedRef.h"

namespace game {

class SoundV2 : public fw::Node {
 public:
  static constexpr const char* kClickPath = "assets/sounds/click.wav";
  static constexpr double kStepInterval = 0.1;

  enum Action { LOW = 0, HIGH = 1, STOP = 2 };

  SoundV2();

  TrackedRef<fw::AudioPlayer> alpha_node;
  std::optional<Action> alpha_fade_action;
  std::optional<int> alpha_target_volume;
  TrackedRef<fw::AudioPlayer> beta_node;
  std::optional<Action> beta_fade_action;
  std::optional<int> beta_target_volume;
  // Decibels per step; 0 while no fade is set.
  int cross_fade_increment = 0;

  fw::AudioPlayer* click() const { return click_; }
  fw::Timer* crossfade_timer() const { return timer_; }

  void play_click();
  // Starts both players from their starts and steps them toward their targets each tick.
  void cross_fade(fw::AudioPlayer* player, Action alpha_action = HIGH, int alpha_target = 0,
                  fw::AudioPlayer* second = nullptr, Action beta_action = LOW, int beta_target = 0,
                  int increment = 1);
  // Resets the fade and stops every player the service owns.
  void stop_all();
  // Empties both slots and the increment and stops the timer.
  void reset_values();
  // The alpha player is exactly at its target, or the beta player at its.
  bool is_fade_finished() const;

 private:
  void on_tick();
  void apply(Action action, fw::AudioPlayer* player);
  // Steps `player` by the increment toward the target read from `target` at call time; a
  // player already there finishes the fade when the finish test holds.
  void step(fw::AudioPlayer* player, const std::optional<int>& target, bool up);

  fw::AudioPlayer* click_ = nullptr;
  fw::Timer* timer_ = nullptr;
};

}  // namespace game

// AnimationPlayer: holds named animations and plays one at a time, forwards or backwards,
// in the tree's animation phase. Raises `animation_started` when an animation starts from its
// beginning (or end, backwards) and `animation_finished` when it reaches the other end.
// Playing the animation that is already playing goes on from where it is; playing another one
// starts it from its start.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/scene/Animation.h"
#include "framework/scene/Node.h"

namespace fw {

class AnimationPlayer : public Node {
 public:
  explicit AnimationPlayer(std::string name = "AnimationPlayer") : Node(std::move(name)) {}

  Animation& add_animation(std::string name, Animation animation);
  bool has_animation(std::string_view name) const;
  Animation* animation(std::string_view name);

  // Empty name: the animation last assigned. Unknown names are logged and ignored.
  void play(std::string_view name = {}, double custom_speed = 1.0, bool from_end = false);
  void play_backwards(std::string_view name = {});
  // Stops; with `reset` the next play of the same animation starts over, without it resumes.
  void stop(bool reset = true);
  void seek(double seconds, bool update = true);
  // Moves the playing animation on by `seconds` now; past its end it stops there and reports
  // that it has finished.
  void advance(double seconds);

  bool is_playing() const { return playing_; }
  // The animation playing now, or "" when none is.
  const std::string& current_animation() const;
  // The animation last played, even once it has finished.
  const std::string& assigned_animation() const { return assigned_; }
  double current_position() const { return position_; }
  double current_length() const;
  void set_speed_scale(double scale) { speed_scale_ = scale; }
  double speed_scale() const { return speed_scale_; }
  bool playing_backwards() const { return playing_ && speed_ < 0; }
  // Played when the player enters the tree.
  void set_autoplay(std::string name) { autoplay_ = std::move(name); }

  Signal<const std::string&> animation_started;
  Signal<const std::string&> animation_finished;

  void ready() override;
  TickPhase tick_phase() const override { return TickPhase::Animations; }
  void tick(double dt) override;

 private:
  // Moves playback by `delta` seconds of animation time (signed: negative runs backwards).
  void step(double delta);
  void start(const std::string& name, double speed, bool from_end);

  std::map<std::string, Animation, std::less<>> animations_;
  std::string assigned_;
  std::string autoplay_;
  Animation* current_ = nullptr;
  double position_ = 0.0;
  double speed_ = 1.0;  // signed: negative plays backwards
  double speed_scale_ = 1.0;
  bool playing_ = false;
  bool first_step_ = false;
  // Bumped whenever playback is restarted, stopped or moved, so a call key that changes the
  // player mid-step stops the rest of that step from overriding it.
  unsigned generation_ = 0;
};

}  // namespace fw

/*
 * Plays one animation at a time out of a map of named ones. play starts or resumes it; tick and
 * advance feed signed time into step, which fires the call keys crossed, stores the new position
 * and applies it. Callbacks and signal handlers may call back into the player, so start and step
 * compare generation_ with the value they began with and give up once it differs.
 */
#include "framework/scene/AnimationPlayer.h"

#include <cmath>

#include "framework/core/Log.h"

namespace fw {

namespace {
const std::string kNone;
// Frame times are sums of 1/60; an animation of 1 s ends after 60 frames, not 61.
constexpr double kEps = 1e-9;
}  // namespace

// current_ points into this map, whose nodes never move, so adding others leaves it valid; a name
// already present is overwritten in place.
Animation& AnimationPlayer::add_animation(std::string name, Animation animation) {
  auto& slot = animations_[std::move(name)];
  slot = std::move(animation);
  return slot;
}

bool AnimationPlayer::has_animation(std::string_view name) const {
  return animations_.find(name) != animations_.end();
}

Animation* AnimationPlayer::animation(std::string_view name) {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second;
}

const std::string& AnimationPlayer::current_animation() const { return playing_ ? assigned_ : kNone; }

double AnimationPlayer::current_length() const { return current_ ? current_->length() : 0.0; }

void AnimationPlayer::play(std::string_view name, double custom_speed, bool from_end) {
  const std::string target = name.empty() ? assigned_ : std::string(name);
  auto it = animations_.find(target);
  if (it == animations_.end()) {
    log::warn("animation '" + target + "' not found on '" + this->name() + "'");
    return;
  }
  const double speed = from_end ? -std::abs(custom_speed) : custom_speed;
  if (playing_ && target == assigned_) {
    speed_ = speed;  // the same animation goes on, maybe in the other direction
    return;
  }
  // A stopped (not reset) animation resumes from where it was.
  if (!playing_ && target == assigned_ && current_ && position_ > 0 && position_ < current_->length()) {
    // Reached only strictly between the ends: at 0 or at the full length, play goes on to start
    // instead. Resuming emits no animation_started.
    speed_ = speed;
    playing_ = true;
    ++generation_;
    return;
  }
  start(target, speed, from_end);
}

void AnimationPlayer::play_backwards(std::string_view name) { play(name, -1.0, true); }

// The name must be in the map, as play has checked: the look-up result is used untested.
void AnimationPlayer::start(const std::string& name, double speed, bool from_end) {
  assigned_ = name;
  current_ = &animations_.find(name)->second;
  speed_ = speed;
  position_ = from_end ? current_->length() : 0.0;
  playing_ = true;
  first_step_ = true;
  const unsigned gen = ++generation_;
  current_->apply(position_);
  if (gen == generation_) animation_started.emit(assigned_);
}

void AnimationPlayer::stop(bool reset) {
  playing_ = false;
  ++generation_;
  if (reset) position_ = 0.0;
}

void AnimationPlayer::seek(double seconds, bool update) {
  if (!current_) {
    auto it = animations_.find(assigned_);
    if (it == animations_.end()) return;
    current_ = &it->second;
  }
  position_ = std::clamp(seconds, 0.0, current_->length());
  first_step_ = false;
  ++generation_;
  if (update) current_->apply(position_);
}

void AnimationPlayer::advance(double seconds) {
  // Takes only the sign of speed_: its size, the speed scale and the animation's pace do not count
  // here, unlike in tick.
  if (playing_) step(speed_ >= 0 ? seconds : -seconds);
}

void AnimationPlayer::ready() {
  if (!autoplay_.empty() && !playing_) play(autoplay_);
}

void AnimationPlayer::tick(double dt) {
  if (playing_) step(dt * speed_scale_ * speed_ * (current_ ? current_->pace() : 1.0));
}

void AnimationPlayer::step(double delta) {
  Animation* anim = current_;
  if (!anim) return;
  const double length = anim->length();
  const double from = position_;
  double to = from + delta;
  bool ended = false;
  const bool forward = speed_ >= 0;

  const unsigned gen = generation_;
  auto fire = [&](double a, double b, bool include_from) {
    for (const auto* fn : anim->calls_between(a, b, include_from)) {
      if (!anim->call_target_alive(fn)) continue;
      (*fn)();
      // A call may restart, seek or stop the player; false makes step return before it writes the
      // old run's position over the new one.
      if (gen != generation_ || is_queued_for_deletion()) return false;
    }
    return true;
  };

  // A looping animation of zero length takes the other branch, as fmod by zero gives NaN.
  if (anim->loop() && length > 0) {
    if (forward && to >= length) {
      if (!fire(from, length, first_step_)) return;
      // With length 2, going from 1.9 to 2.2 fires up to 2, wraps to 0.2, then fires from 0 with
      // the start included.
      to = std::fmod(to, length);
      first_step_ = false;
      if (!fire(0.0, to, true)) return;
    } else if (!forward && to <= 0) {
      if (!fire(from, 0.0, first_step_)) return;
      to = length + std::fmod(to, length);
      if (to >= length) to = 0.0;
      first_step_ = false;
      if (!fire(length, to, true)) return;
    } else if (!fire(from, to, first_step_)) {
      return;
    }
  } else {
    if (forward && to >= length - kEps) {
      to = length;
      ended = true;
    } else if (!forward && to <= kEps) {
      to = 0.0;
      ended = true;
    }
    if (!fire(from, to, first_step_)) return;
  }
  first_step_ = false;
  position_ = to;
  anim->apply(position_);
  if (gen != generation_) return;
  if (ended) {
    playing_ = false;
    // A copy, since a handler that plays another animation reassigns assigned_ while the signal is
    // still being emitted.
    const std::string finished = assigned_;
    animation_finished.emit(finished);
  }
}

}  // namespace fw

// Animation: a named clip of value tracks (a setter fed with keyed values over time) and call
// tracks (functions called when playback crosses their time). Played by AnimationPlayer.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/Math.h"
#include "framework/core/Signal.h"

namespace fw {

enum class Interpolation { Linear, Discrete };

namespace anim {
// What a value track drives: a setter and the object it writes to (the track goes quiet once
// that object is destroyed). Made by the helpers of AnimTracks.h.
template <typename T>
struct Property {
  std::function<void(const T&)> set;
  const Trackable* target = nullptr;
};
}  // namespace anim

class Animation {
 public:
  explicit Animation(double length = 1.0, bool loop = false) : length_(length), loop_(loop) {}

  double length() const { return length_; }
  void set_length(double length) { length_ = length; }
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }

  // A rate asked each frame the animation plays, multiplying the player's speed (a setting that
  // makes some animations quicker, say). None plays at the player's speed.
  void set_pace(std::function<double()> pace) { pace_ = std::move(pace); }
  double pace() const { return pace_ ? pace_() : 1.0; }

  // A value track: keys of (time, value), sorted here. Linear interpolation works for double,
  // Vec2 and Color; other types (bool, int, text) always step, whatever the mode: each key's
  // value holds until the next key's time. With a target, the track does
  // nothing once the target is destroyed.
  template <typename T>
  Animation& track(std::function<void(const T&)> setter, std::vector<std::pair<double, T>> keys,
                   Interpolation mode = Interpolation::Linear, const Trackable* target = nullptr) {
    auto t = std::make_unique<ValueTrack<T>>();
    t->setter = std::move(setter);
    t->keys = std::move(keys);
    std::stable_sort(t->keys.begin(), t->keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    t->mode = mode;
    if (target) {
      t->has_target = true;
      t->target = target->life_token();
    }
    tracks_.push_back(std::move(t));
    return *this;
  }

  // A value track on a property: `a.track(anim::modulate(lid), {{0.0, clear}, {0.3, solid}})`.
  template <typename T>
  Animation& track(anim::Property<T> property, std::vector<std::pair<double, T>> keys,
                   Interpolation mode = Interpolation::Linear) {
    return track<T>(std::move(property.set), std::move(keys), mode, property.target);
  }
  // A call key: `fn` runs when playback passes `time` in either direction.
  Animation& call(double time, std::function<void()> fn, const Trackable* target = nullptr) {
    CallKey k{time, std::move(fn), target != nullptr, {}};
    if (target) k.target = target->life_token();
    auto pos = std::upper_bound(calls_.begin(), calls_.end(), time,
                                [](double t, const CallKey& c) { return t < c.time; });
    calls_.insert(pos, std::move(k));
    return *this;
  }

  // Sets every value track to its value at `time`.
  void apply(double time) const {
    for (const auto& t : tracks_)
      if (!t->has_target || !t->target.expired()) t->apply(time);
  }

  // The call keys met when moving from `from` to `to`: forward (from, to], backward [to, from);
  // `include_from` also takes a key lying exactly at `from` (the first step after a start).
  // Returns them in the order they are met, so the caller can stop midway.
  std::vector<const std::function<void()>*> calls_between(double from, double to, bool include_from) const;
  bool call_target_alive(const std::function<void()>* fn) const;

  std::size_t track_count() const { return tracks_.size(); }
  std::size_t call_count() const { return calls_.size(); }

 private:
  struct Track {
    virtual ~Track() = default;
    virtual void apply(double time) const = 0;
    bool has_target = false;
    std::weak_ptr<void> target;
  };

  template <typename T>
  struct ValueTrack : Track {
    std::function<void(const T&)> setter;
    std::vector<std::pair<double, T>> keys;
    Interpolation mode = Interpolation::Linear;

    void apply(double time) const override {
      if (keys.empty() || !setter) return;
      if (time <= keys.front().first) return setter(keys.front().second);
      if (time >= keys.back().first) return setter(keys.back().second);
      auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const auto& k) { return t < k.first; });
      auto lo = hi - 1;
      if constexpr (std::is_same_v<T, double> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>) {
        if (mode == Interpolation::Linear) {
          const double span = hi->first - lo->first;
          const double u = span > 0 ? (time - lo->first) / span : 1.0;
          return setter(fw::lerp(lo->second, hi->second, u));
        }
      }
      setter(lo->second);
    }
  };

  struct CallKey {
    double time;
    std::function<void()> fn;
    bool has_target;
    std::weak_ptr<void> target;
  };

  std::function<double()> pace_;
  double length_;
  bool loop_;
  std::vector<std::shared_ptr<Track>> tracks_;
  std::vector<CallKey> calls_;
};

}  // namespace fw

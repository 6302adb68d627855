// TimeOut: the order timer, a bar on the order card that counts down the order's patience
// time. It flashes and shakes when half and a quarter of the time are left, pauses while the
// preparation table is put away, and has the order judged when the time runs out.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/ProgressBar.h"

namespace fw {
class AnimationPlayer;
class Timer;
}  // namespace fw

namespace game {

class TimeOut : public fw::ProgressBar {
 public:
  // Every new bar starts with this fill.
  static constexpr fw::Color kGreen{0.145098, 0.701961, 0.031373};
  static constexpr fw::Color kHalfColor{0.909804, 0.690196, 0.294118};     // gold
  static constexpr fw::Color kQuarterColor{0.878431, 0.321569, 0.247059};  // lantern red

  explicit TimeOut(std::string name = "TimeOut");

  // Half and a quarter of the duration; empty until the bar has entered.
  std::optional<double> half_value;
  std::optional<double> one_fourth_value;
  // The quarter warning and the half warning have played.
  bool played_first_animation = false;
  bool played_second_animation = false;

  fw::Timer* timer() const;

  // The look of the bar, set by the builder: the frame drawn around it (its rectangle
  // relative to the bar) and how strongly the warnings flash.
  std::string frame_texture;
  fw::Rect2 frame_rect;
  // 0 to 1: how far the fill is washed towards white by a warning flash.
  void set_flash(double f) { flash_ = f; }
  // Displacement of a shake from the bar's resting place.
  void set_shake(fw::Vec2 offset);

  void enter_tree() override;
  void process(double dt) override;
  void draw(fw::Canvas& canvas) override;

  // The element tree of a bar, with its timer and animations.
  static std::unique_ptr<TimeOut> build();

 private:
  void check_warnings(double value);
  void on_hide_ui(bool hidden);
  void on_timeout();
  fw::AnimationPlayer* order_bowl_player() const;

  fw::Connection hide_ui_;
  fw::Vec2 rest_position_;
  bool rest_known_ = false;
  double flash_ = 0.0;
};

}  // namespace game

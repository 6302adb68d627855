/*
 * Runs an order's countdown and shows it as a bar. enter_tree reads the duration from the globals,
 * starts the child timer with it and sets the warning thresholds. Outside the walkthrough, process
 * copies the timer's remaining time into the bar, and the value_changed signal drives
 * check_warnings. The warnings start child animations that come back through set_flash and
 * set_shake, and process mixes the fill colour from the played flags and the flash level. When the
 * timer ends, on_timeout has the order judged.
 */
#include "game/TableContent/TimeOut.h"
#include "game/system/Assists.h"
#include "framework/scene/NamedChild.h"

#include "framework/render/Canvas.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/Timer.h"
#include "framework/ui/Theme.h"
#include "game/Globals.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/TableContent/OrderBowlPattern.h"

namespace game {

TimeOut::TimeOut(std::string name) : fw::ProgressBar(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
  value_changed.connect([this](double v) { check_warnings(v); }, this);
}

fw::Timer* TimeOut::timer() const { return fw::child<fw::Timer>(*this, "Timer"); }

// Offsets count from the stored resting place, not the current position, so the steps of a shake
// do not add up: at rest (100, 50), an offset of (-9, 1) gives (91, 51) and (0, 0) brings the bar
// back.
void TimeOut::set_shake(fw::Vec2 offset) {
  if (!rest_known_) {
    rest_position_ = position();
    rest_known_ = true;
  }
  set_position(rest_position_ + offset);
}

void TimeOut::enter_tree() {
  // Entering the tree again while the connection holds must not add a second one, or each hide
  // would be handled twice.
  if (!hide_ui_.connected())
    hide_ui_ = globals().hide_ui.connect([this](bool hidden) { on_hide_ui(hidden); }, this);
  rest_position_ = position();
  rest_known_ = true;

  const double duration = globals().order_time_out["current"].as_real();
  if (fw::Timer* t = timer()) {
    t->set_one_shot(true);
    t->set_wait_time(duration);
    t->start();
  }
  set_max(duration);
  // Filled without the signal, so check_warnings does not run before the thresholds below match
  // this duration.
  set_value_no_signal(duration);
  set_fill_color(kGreen);
  half_value = duration / 2.0;
  one_fourth_value = duration / 4.0;
}

void TimeOut::process(double) {
  // The fill shows how urgent the order is: green, then gold at half, red at a quarter.
  if (played_first_animation || played_second_animation || flash_ > 0) {
    // The quarter flag is tested first because the half flag is normally set by then too.
    const fw::Color base = played_first_animation    ? kQuarterColor
                           : played_second_animation ? kHalfColor
                                                     : kGreen;
    set_fill_color(fw::lerp(base, fw::Color(1, 1, 1, 1), flash_));
  }
  if (globals().walkthrough_mode) return;
  if (fw::Timer* t = timer()) set_value(t->time_left());
}

void TimeOut::check_warnings(double value) {
  if (!half_value || !one_fourth_value) return;
  auto* anim = fw::child<fw::AnimationPlayer>(*this, "Anim");
  auto* shake = fw::child<fw::AnimationPlayer>(*this, "ShakeAnim");
  // The flags let each warning play once although the value stays under its threshold. An order of
  // 60 seconds warns at 30 and at 15. Reduced motion drops the shake but keeps the flash.
  if (value <= *one_fourth_value && !played_first_animation) {
    played_first_animation = true;
    if (anim) anim->play("third_value");
    if (shake && !assists().reduced_motion) shake->play("hard_shake");
  } else if (value <= *half_value && !played_second_animation) {
    played_second_animation = true;
    if (anim) anim->play("half_value");
    if (shake && !assists().reduced_motion) shake->play("soft_shake (copy)");
  }
}

fw::AnimationPlayer* TimeOut::order_bowl_player() const {
  auto* bowl = find_ancestor<OrderBowlPattern>();
  return bowl ? bowl->find_as<fw::AnimationPlayer>("AnimationPlayer") : nullptr;
}

void TimeOut::on_hide_ui(bool hidden) {
  if (fw::Timer* t = timer()) t->set_paused(hidden);
  // Outside an order bowl the player is null, and only the timer is paused or resumed.
  if (fw::AnimationPlayer* player = order_bowl_player()) {
    if (hidden)
      player->play_backwards("play");
    else
      player->play("play");
  }
}

void TimeOut::on_timeout() {
  if (globals().walkthrough_mode) return;
  player_manager().check_the_order();
}

void TimeOut::draw(fw::Canvas& canvas) {
  if (!frame_texture.empty()) canvas.draw_texture(frame_texture, frame_rect);
  fw::ProgressBar::draw(canvas);
}

std::unique_ptr<TimeOut> TimeOut::build() {
  auto bar = std::make_unique<TimeOut>();
  bar->set_size({284, 22});
  bar->frame_texture = "assets/ui/shop/timer_frame.png";
  // Around the 284 by 22 bar this leaves 56 units on the left, 20 on the right and 17 above and
  // below.
  bar->frame_rect = {{-56, -17}, {360, 56}};
  // A rounded pill in the frame's dark well.
  auto theme = std::make_shared<fw::Theme>(fw::Theme::current());
  theme->progress.background = fw::StyleBox::flat(fw::Color::hex(0x3A2B22), 11);
  theme->progress.fill = fw::StyleBox::flat(kGreen, 11);
  bar->set_theme(theme);

  auto* timer = bar->add<fw::Timer>("Timer");
  timer->set_one_shot(true);
  // The raw pointer stays valid after the return, since moving the unique_ptr does not move the
  // bar.
  TimeOut* self = bar.get();
  timer->timeout.connect([self] { self->on_timeout(); }, self);

  // The warnings flash the fill; the quarter one twice, harder.
  auto* anim = bar->add<fw::AnimationPlayer>("Anim");
  auto flash = [self](const double& f) { self->set_flash(f); };
  fw::Animation half(0.5);
  half.track<double>(flash, {{0.0, 0.0}, {0.08, 0.75}, {0.5, 0.0}}, fw::Interpolation::Linear, self);
  anim->add_animation("half_value", std::move(half));
  fw::Animation third(0.8);
  third.track<double>(flash, {{0.0, 0.0}, {0.08, 0.9}, {0.35, 0.0}, {0.45, 0.9}, {0.8, 0.0}},
                      fw::Interpolation::Linear, self);
  anim->add_animation("third_value", std::move(third));

  auto* shake = bar->add<fw::AnimationPlayer>("ShakeAnim");
  auto move = [self](const fw::Vec2& v) { self->set_shake(v); };
  fw::Animation hard(0.6);
  hard.track<fw::Vec2>(move,
                       {{0.0, {0, 0}},
                        {0.05, {-9, 1}},
                        {0.1, {8, -1}},
                        {0.15, {-7, 1}},
                        {0.2, {6, 0}},
                        {0.28, {-5, -1}},
                        {0.36, {4, 1}},
                        {0.44, {-2, 0}},
                        {0.52, {1, 0}},
                        {0.6, {0, 0}}},
                       fw::Interpolation::Linear, self);
  shake->add_animation("hard_shake", std::move(hard));
  fw::Animation soft(0.4);
  soft.track<fw::Vec2>(
      move, {{0.0, {0, 0}}, {0.07, {-4, 0}}, {0.14, {4, 0}}, {0.21, {-3, 0}}, {0.3, {2, 0}}, {0.4, {0, 0}}},
      fw::Interpolation::Linear, self);
  // check_warnings plays the animation by this exact name, so both must change together.
  shake->add_animation("soft_shake (copy)", std::move(soft));
  return bar;
}

}  // namespace game

/*
 * Turns left-button and accept-key input into press signals. gui_input opens a press by setting
 * press_attempt_ or key_down_, which are never set together, and closes it on release; disabling,
 * a cancelled pointer or lost focus closes it through end_press, without activate. A signal's
 * handler may destroy the button, so a life token is checked before members are used again.
 */
#include "framework/ui/BaseButton.h"

namespace fw {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) { set_focus_mode(FocusMode::All); }

void BaseButton::set_disabled(bool disabled) {
  if (disabled_ == disabled) return;
  disabled_ = disabled;
  if (disabled_) end_press();
}

void BaseButton::set_toggle_mode(bool on) {
  toggle_mode_ = on;
  // Leaving toggle mode drops the toggled state without raising `toggled`.
  if (!on) toggled_on_ = false;
}

bool BaseButton::is_pressed() const { return toggle_mode_ ? toggled_on_ : is_held(); }

void BaseButton::set_pressed(bool p) {
  if (!toggle_mode_ || toggled_on_ == p) return;
  toggled_on_ = p;
  toggled.emit(p);
}

void BaseButton::set_pressed_no_signal(bool p) {
  if (toggle_mode_) toggled_on_ = p;
}

bool BaseButton::is_held() const { return !disabled_ && ((press_attempt_ && pressing_inside_) || key_down_); }

BaseButton::DrawState BaseButton::draw_state() const {
  if (disabled_) return DrawState::Disabled;
  if (is_held() || (toggle_mode_ && toggled_on_)) return DrawState::Pressed;
  // A press dragged off the button isn't held, and press_attempt_ rules out Hover, so unless
  // toggled on it draws Normal until the pointer returns.
  if (is_hovered() && !press_attempt_) return DrawState::Hover;
  return DrawState::Normal;
}

void BaseButton::activate() {
  if (toggle_mode_) {
    toggled_on_ = !toggled_on_;
    const auto life = life_token();
    toggled.emit(toggled_on_);
    if (life.expired()) return;
  }
  pressed.emit();
}

void BaseButton::end_press() {
  if (!press_attempt_ && !key_down_) return;
  // Cleared before the signal, so a button_up handler that disables the button finds no press to
  // end and button_up isn't raised twice.
  press_attempt_ = pressing_inside_ = key_down_ = false;
  button_up.emit();
}

void BaseButton::gui_input(const InputEvent& e) {
  const auto life = life_token();
  if (e.type == InputEvent::Type::MouseButton) {
    if (e.button != MouseButton::Left) return;
    accept_event();
    if (e.pressed) {
      if (disabled_ || press_attempt_ || key_down_) return;
      press_attempt_ = pressing_inside_ = true;
      button_down.emit();
      if (life.expired()) return;
      if (action_mode_ == ActionMode::Press) activate();
    } else if (press_attempt_) {
      // Settled before button_up, whose handler may move the button or change the flag.
      const bool inside = has_point(e.position) || keep_pressed_outside_;
      press_attempt_ = pressing_inside_ = false;
      button_up.emit();
      if (life.expired()) return;
      if (inside && !disabled_ && action_mode_ == ActionMode::Release) activate();
    }
    return;
  }
  if (e.type == InputEvent::Type::MouseMotion) {
    if (press_attempt_) pressing_inside_ = has_point(e.position) || keep_pressed_outside_;
    return;
  }
  if (e.type == InputEvent::Type::Key && is_accept_event(e)) {
    accept_event();
    // The key is taken even when disabled; echoes are dropped, so holding it gives one press.
    if (disabled_ || e.echo) return;
    if (e.pressed) {
      if (key_down_ || press_attempt_) return;
      key_down_ = true;
      button_down.emit();
      if (life.expired()) return;
      if (action_mode_ == ActionMode::Press) activate();
    } else if (key_down_) {
      key_down_ = false;
      button_up.emit();
      if (life.expired()) return;
      if (action_mode_ == ActionMode::Release) activate();
    }
  }
}

void BaseButton::pointer_cancelled() { end_press(); }

void BaseButton::focus_changed() {
  // The accept key only holds the button while it keeps the focus.
  if (key_down_ && !has_focus()) end_press();
}

void BaseButton::gui_frame() {
  if (is_held()) held.emit();
}

}  // namespace fw

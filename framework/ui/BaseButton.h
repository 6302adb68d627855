// BaseButton: what every button shares. A press with the left mouse button (or a touch, or
// the accept key while focused) that is released over the button raises `pressed`;
// `button_down` and `button_up` bracket every press, and `held` is raised once per frame while
// the button is held down with the pointer over it. A disabled button takes the pointer but
// raises nothing. In toggle mode a press flips `is_pressed()` and raises `toggled`.
#pragma once

#include "framework/ui/Control.h"

namespace fw {

class BaseButton : public Control {
 public:
  // When `pressed` fires: as the button goes down, or when it is released over the button.
  enum class ActionMode { Press, Release };
  enum class DrawState { Normal, Hover, Pressed, Disabled };

  explicit BaseButton(std::string name = {});

  bool disabled() const { return disabled_; }
  // Disabling a held button ends the press (button_up, no pressed).
  void set_disabled(bool disabled);

  bool toggle_mode() const { return toggle_mode_; }
  void set_toggle_mode(bool on);
  // Toggle mode: the toggled state. Otherwise: held down with the pointer over it.
  bool is_pressed() const;
  // Toggle mode only; raises `toggled` when the state changes.
  void set_pressed(bool pressed);
  void set_pressed_no_signal(bool pressed);

  // Held down (pointer over it, or the accept key), and not disabled.
  bool is_held() const;

  ActionMode action_mode() const { return action_mode_; }
  void set_action_mode(ActionMode m) { action_mode_ = m; }
  // Keep counting as held while the pointer strays off the button during a press.
  bool keep_pressed_outside() const { return keep_pressed_outside_; }
  void set_keep_pressed_outside(bool on) { keep_pressed_outside_ = on; }

  DrawState draw_state() const;

  void gui_input(const InputEvent& event) override;
  bool accepts_keyboard_focus() const override { return !disabled_; }
  void pointer_cancelled() override;
  void gui_frame() override;

  Signal<> pressed;
  Signal<> button_down;
  Signal<> button_up;
  Signal<bool> toggled;
  Signal<> held;

 protected:
  void focus_changed() override;

 private:
  void activate();
  void end_press();

  bool disabled_ = false;
  bool toggle_mode_ = false;
  bool toggled_on_ = false;
  ActionMode action_mode_ = ActionMode::Release;
  bool keep_pressed_outside_ = false;
  bool press_attempt_ = false;  // the pointer went down on it and has not come up
  bool pressing_inside_ = false;
  bool key_down_ = false;  // the accept key is down on it
};

}  // namespace fw

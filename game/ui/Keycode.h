// Keycode: a keypad that checks an entered six-digit code. Each digit shows on the display;
// the sixth fixes the verdict, which appears a second later ("VERIFIED" in green or "ERROR" in
// red), and after a cool-down the keypad reports it through `keycode_done` and closes. Clear
// empties the entry (and voids a verdict in progress); cancel closes at once.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Math.h"
#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/ui/Control.h"

namespace fw {
class AnimationPlayer;
class Label;
class SceneRegistry;
class Timer;
}  // namespace fw

namespace game {

class Keycode : public fw::Control {
 public:
  static constexpr const char* kId = "game/ui/Keycode";
  static constexpr const char* CORRECT = "VERIFIED";
  static constexpr const char* WRONG = "ERROR";
  static constexpr fw::Color GREEN = fw::Color::hex(0x00ff70);
  static constexpr fw::Color RED = fw::Color::hex(0xff5656);
  static constexpr double kVerifySeconds = 1.0;
  static constexpr double kCooldownSeconds = 1.5;

  explicit Keycode(std::string name = "Keycode");

  // The code to match; a fresh random one replaces it when the keypad enters the screen.
  std::string password = "451273";
  // What the display holds: the digits entered so far, or a verdict.
  std::string active_string;
  fw::Color active_color = GREEN;
  // Keys are taken only while unlocked.
  bool unlocked = true;
  bool showing = false;
  // The verdict: null before one, true for a match, false for a mismatch.
  fw::Value keystate;

  // Raised with the verdict when the cool-down ends, or with null on cancel.
  fw::Signal<const fw::Value&> keycode_done;

  void show_keypad(bool show);
  // Presses the keypad key named `key` ("Key1" .. "Key12"), as its button does.
  void press(const std::string& key);

  void enter_tree() override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  void digit(char d);
  void clear();
  void cancel();
  void refresh_and_check();
  void on_verified();
  void on_cooled_down();

  fw::Label* display_ = nullptr;
  fw::Timer* verifier_ = nullptr;
  fw::Timer* cooldown_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
  bool connected_ = false;
};

}  // namespace game

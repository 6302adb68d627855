// Prompt: the yes/no question a screen asks before it does something that cannot be taken
// back, or, in its notice form, a message with a single button. It pauses the game while it
// is up, unless the game was already paused when it came, in which case it leaves the pause to
// whoever paused it. The answer comes back through `done` with the caller's code.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/scene/CanvasItem.h"

namespace fw {
class AnimationPlayer;
class Button;
class Control;
class Label;
class SceneRegistry;
}  // namespace fw

namespace game {

class Prompt : public fw::CanvasLayer {
 public:
  static constexpr const char* kId = "game/ui/Prompt";
  static constexpr int kLayer = 60;

  explicit Prompt(std::string name = "Prompt");

  // The caller's tag for the current showing, handed back with the answer.
  fw::Value code;
  // From the moment it is shown until it is answered.
  bool showing = false;
  // The game was already paused when it was shown, so the answer leaves the pause alone.
  bool pause_override = false;

  void change_title(const std::string& text);
  // Shows the question. The notice form has only the dismiss button `Decline2`.
  void show_prompt(const fw::Value& code, const std::string& text, bool notice = false,
                   const std::string& confirm = "Confirm", const std::string& decline = "Decline");
  void disable_all(bool disabled);

  // (code, answer): true for Confirm, false for Decline (and for the notice's dismiss button).
  fw::Signal<const fw::Value&, bool> done;

  void enter_tree() override;

  static std::unique_ptr<fw::Node> build_scene();
  static void register_in(fw::SceneRegistry& registry);

 private:
  void answer(bool yes);
  void on_animation_finished(const std::string& name);

  fw::Control* root_ = nullptr;
  fw::Control* panel_ = nullptr;
  fw::Label* title_ = nullptr;
  fw::Label* content_ = nullptr;
  fw::Button* confirm_ = nullptr;
  fw::Button* decline_ = nullptr;
  fw::Button* decline2_ = nullptr;
  fw::Label* confirm_label_ = nullptr;
  fw::Label* decline_label_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
  fw::Connection finished_;
};

}  // namespace game

// Disclaimer: a short note on what the game is, shown once after the boot screen. Its text is
// revealed letter by letter by its own animation; "next" (Enter, Space, a click) shows it
// whole at once, and Continue then fades to the main menu.
#pragma once

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Button.h"
#include "framework/ui/Control.h"
#include "framework/ui/Label.h"
#include "framework/ui/RichTextLabel.h"

namespace game {

class Disclaimer : public fw::Control {
 public:
  static constexpr const char* kId = "game/intro/Disclaimer";
  // Letters revealed per second.
  static constexpr double kRevealRate = 55.0;
  static const char* const kText;

  Disclaimer();

  // Set once Continue has been accepted.
  bool animating_back = false;

  fw::RichTextLabel* content() const { return content_; }
  fw::AnimationPlayer* anim() const { return anim_; }
  fw::Button* continue_button() const { return continue_; }

  void enter_tree() override;
  void ready() override;
  void input(const fw::InputEvent& event) override;

  void on_continue_pressed();
  void on_animation_finished(const std::string& name);

  static void register_in(fw::SceneRegistry& registry);

 private:
  void build();

  fw::RichTextLabel* content_ = nullptr;
  fw::Label* hint_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
  fw::Button* continue_ = nullptr;
};

}  // namespace game

// DecisionBox: "back to the main menu?" Its button MenuBtn (and the pause menu's Menu button)
// opens it; Yes resets the play-through and goes to the menu (the slot keeps what was last
// saved into it), Nope closes it. It pauses the game while it is up; declining gives back the
// pause as it was, so a box opened from the pause menu leaves the game paused under it.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/Control.h"

namespace fw {
class Button;
class SceneRegistry;
}  // namespace fw

namespace game {

class DecisionBox : public fw::Control {
 public:
  static constexpr const char* kId = "game/decision_boxes/DecisionBox";

  explicit DecisionBox(std::string name = "DecisionBox");

  bool showing() const { return showing_; }
  void show_box(bool show);
  void yes();

  fw::Button* menu_button() const;
  fw::Button* yes_button() const;
  fw::Button* nope_button() const;

  void enter_tree() override;

  static std::unique_ptr<DecisionBox> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  bool showing_ = false;
  // The game was already paused when the box opened.
  bool pause_override_ = false;
};

}  // namespace game

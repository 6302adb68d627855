// Confirmation: the small "move this save to the trash?" card of the save/load panel, with the
// buttons ConfirmationYes and ConfirmationNo and its own "intro" animation. The panel wires
// the buttons; the card only shows and hides itself.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/Control.h"

namespace fw {
class AnimationPlayer;
class Button;
class Label;
class SceneRegistry;
}  // namespace fw

namespace game {

class Confirmation : public fw::Control {
 public:
  static constexpr const char* kId = "game/ui/Confirmation";

  explicit Confirmation(std::string name = "Confirmation");

  bool showing() const { return showing_; }
  // Opens with the question naming what would be removed; the keyboard starts on No.
  void open(const std::string& question);
  void close();

  fw::Button* yes() const;
  fw::Button* no() const;
  fw::Label* question() const;

  void enter_tree() override;

  static std::unique_ptr<Confirmation> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  bool showing_ = false;
};

}  // namespace game

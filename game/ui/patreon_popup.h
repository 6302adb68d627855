// patreon_popup: the card on the main menu that, a while after the menu opens, invites the
// player to support the game on its patronage page. "Don't show again" closes it for good (the
// choice is kept in the settings record). A build without a patronage address never shows it.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/Control.h"

namespace fw {
class AnimationPlayer;
class CheckBox;
class Label;
class SceneRegistry;
class Timer;
}  // namespace fw

namespace game {

class patreon_popup : public fw::Control {
 public:
  static constexpr const char* kId = "game/ui/patreon_popup";
  // Seconds on the menu before the popup comes.
  static constexpr double kDelay = 40.0;

  explicit patreon_popup(std::string name = "patreon_popup");

  void on_timeout();
  void on_close();
  void on_patreon();

  void enter_tree() override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  fw::Control* card_ = nullptr;
  fw::Label* text_ = nullptr;
  fw::CheckBox* dont_show_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
};

}  // namespace game

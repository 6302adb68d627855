// PanelDemo: developer screens that play the shop for a moment and then open one of the menus
// over it, as a player would, for the screenshot script: the slot panel holding two saves
// (each with its picture), the overwrite question, the settings panel, the pause menu, and the
// toast of a save that could not be written.
#pragma once

#include "framework/scene/Node.h"
#include "framework/scene/SceneRegistry.h"

namespace game {

class PanelDemo : public fw::Node {
 public:
  enum class Moment { Slots, Overwrite, Settings, Pause, FailedSave };

  explicit PanelDemo(Moment moment);

  // game/demos/Panels/slots, .../overwrite, .../settings, .../pause and .../failed_save.
  static void register_in(fw::SceneRegistry& registry);

  void enter_tree() override;
  void process(double dt) override;

 private:
  void act();

  Moment moment_;
  int frame_ = 0;
  int step_ = 0;
};

}  // namespace game

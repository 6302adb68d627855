// Time: the play clock of the shop, minutes and seconds since the play-through began. It
// keeps its count in Globals.time, so it carries on across screens, saves and loads; in the
// walkthrough it stands still.
#pragma once

#include <memory>
#include <string>

#include "game/ReadoutLabel.h"

namespace game {

class Time : public ReadoutLabel {
 public:
  explicit Time(std::string name = "Time");

  int mins = 0;
  int sec = 0;

  // "03:07"; minutes grow past 99 without a limit.
  static std::string clock_text(int mins, int sec);

  void enter_tree() override;
  void process(double dt) override;
  // One second of play.
  void tick();

  static std::unique_ptr<fw::Node> build_scene();
};

}  // namespace game

// GameEnding: the screen shown when the last customer of the roster has left. It gives the
// verdict (completed, or lost when her mood ran out) beside what the play-through achieved,
// resets the play-through and saves it into the slot, types the ending text, plays the
// closing animation, counts the ending and returns to the main menu.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/Control.h"

namespace fw {
class AnimationPlayer;
class Label;
class RichTextLabel;
class SceneRegistry;
class Timer;
}  // namespace fw

namespace game {

class GameEnding : public fw::Control {
 public:
  static constexpr const char* kId = "game/scenes/GameEnding";
  // The ending's font, named in the verdict's markup.
  static constexpr const char* kFont = "assets/ui/font/end_dynamicfont.ttf";
  // Seconds between two typed characters of the ending text.
  static constexpr double kTypePeriod = 0.25;

  // What the play-through achieved, read before it is reset.
  struct Summary {
    int customers_served = 0;
    int orders_judged = 0;
    int satisfied_orders = 0;
    std::string accuracy;    // "67%"
    std::string last_stage;  // "Stage 3 of 6"
  };

  explicit GameEnding(std::string name = "GameEnding");

  // The characters of the ending text still to be typed.
  std::vector<std::string> end_text_arr;
  // Read when the screen entered.
  Summary summary;

  // The verdict's markup for a final mood.
  static std::string verdict_markup(int mood);
  static Summary summarise();

  void on_timer();
  void on_animation_finished(const std::string& name);

  void ready() override;

  static void register_in(fw::SceneRegistry& registry);

 private:
  void show_summary();

  fw::RichTextLabel* verdict_ = nullptr;
  fw::Label* title_ = nullptr;
  fw::Timer* timer_ = nullptr;
  fw::CanvasItem* glitch_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
};

}  // namespace game

// walkthrough: the guide of the walkthrough screen. It walks a new player through the first
// order: for each step it shows a hint beside the control to use and a gently pulsing ring on
// that control, and after the first satisfied order it asks whether to play it again. The
// bowl, the speech box and the element itself move it from phase to phase.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Value.h"
#include "framework/ui/Control.h"
#include "framework/ui/Label.h"
#include "game/WalkthroughPhases.h"

namespace fw {
class AnimationPlayer;
class SceneRegistry;
class Timer;
}  // namespace fw

namespace game {

class Prompt;

// The rings of one phase: a pulsing gold outline around each control the phase points at.
class WalkthroughHighlight : public fw::Control {
 public:
  // Seconds of one pulse.
  static constexpr double kPulse = 1.4;

  explicit WalkthroughHighlight(std::string name);

  // Where the rings are, on the canvas; set every frame by the guide.
  std::vector<fw::Rect2> targets;
  // The outline of the ring around `target` at the current pulse.
  fw::Rect2 ring_of(const fw::Rect2& target) const;

  void process(double dt) override;
  void draw(fw::Canvas& canvas) override;

 private:
  double time_ = 0;
};

// The hint: the phase's text on a paper card with a small pointer toward the control.
class WalkthroughHint : public fw::Label {
 public:
  // Room around the text inside the card.
  static constexpr double kPadding = 22;

  explicit WalkthroughHint(std::string name = "text");

  // Where the pointer of the card points, on the canvas (none when it is zero).
  fw::Vec2 points_at;
  // Lifts the card during its "show" animation.
  double rise = 0;

  // The card as drawn, on the canvas.
  fw::Rect2 card_rect() const;

  void draw(fw::Canvas& canvas) override;
};

class walkthrough : public fw::Control, public WalkthroughPhases {
 public:
  static constexpr const char* kId = "walkthrough/walkthrough";
  static constexpr const char* kScreenId = "walkthrough/Map_walkthrough";
  // Seconds between the satisfied order and the closing question.
  static constexpr double kClosingDelay = 3.5;

  explicit walkthrough(std::string name = "walkthrough");

  // The phase now shown; 0 before the first.
  int current_phase = 0;
  // The hint of each phase, by phase number as text.
  fw::Value _text;

  void change_phase(int phase) override;

  // The controls the shown phase points at, as the player sees them now.
  std::vector<fw::Control*> phase_targets() const;
  // The step the bowl on the counter needs next: 1 noodle, 2 soup, 3 topping, 4 drink, 5 serve.
  int needed_step() const;
  WalkthroughHint* hint() const { return text_; }
  Prompt* ending_prompt() const { return prompt_; }

  void enter_tree() override;
  void ready() override;
  void exit_tree() override;
  void process(double dt) override;

  static std::unique_ptr<fw::Node> build_scene(const fw::SceneRegistry& registry);
  // The walkthrough screen: the shop screen with this element beside its table.
  static std::unique_ptr<fw::Node> build_screen(const fw::SceneRegistry& registry);
  static void register_in(fw::SceneRegistry& registry);

 private:
  void on_timer();
  void on_answer(const fw::Value& code, bool yes);
  // Shows the step the bowl needs when the shown one cannot be done or is done already.
  void keep_on_course();
  void place_hint(const std::vector<fw::Rect2>& targets);
  fw::Node* screen() const;
  fw::Control* table_control(const std::string& key) const;

  WalkthroughHint* text_ = nullptr;
  fw::AnimationPlayer* text_anim_ = nullptr;
  fw::Timer* timer_ = nullptr;
  fw::Control* ending_ = nullptr;
  Prompt* prompt_ = nullptr;
  fw::AnimationPlayer* ending_anim_ = nullptr;
  // The toppings step has been done once since the walkthrough began, so a full soup bar no
  // longer leads to its hint (a refilled bar shows it once only).
  bool toppings_learned_ = false;
  // The hint is stepped aside (phase 2 with the bar already full).
  bool hint_quiet_ = false;
};

}  // namespace game

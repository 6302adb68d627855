// SpeechBox: the customer's speech bubble. It speaks the order line when a customer has walked
// in (and asks for the order when that line is over) and a compliment or complaint after every
// judged order. A line can be skipped during its first three seconds.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/Control.h"
#include "game/TrackedRef.h"

namespace fw {
class AnimationPlayer;
class BaseButton;
class RichTextLabel;
}  // namespace fw

namespace game {

class SpeechBox : public fw::Control {
 public:
  // From this far into a line on, it can no longer be skipped.
  static constexpr double kSkipLimit = 3.0;

  static constexpr const char* kId = "game/SpeechBox";
  explicit SpeechBox(std::string name = "SpeechBox");
  // The element tree of the speech box: the bubble, its text, the skip button and the pop-ups.
  static std::unique_ptr<fw::Node> build_scene();

  // The order line, on start_charcater_first_order.
  void speak_order();
  // A compliment or a complaint, on character_positive_comment.
  void speak_reaction(bool satisfied);
  void skip();

  fw::RichTextLabel* text_label() const { return label_; }
  fw::AnimationPlayer* anim() const { return anim_; }
  fw::BaseButton* skip_button() const { return skip_; }

  void ready() override;
  void process(double dt) override;

 private:
  void begin_line(const std::string& line, const char* animation);
  void on_finished(const std::string& name);
  void show_cover(bool shown);

  fw::RichTextLabel* label_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
  fw::BaseButton* skip_ = nullptr;
  TrackedRef<fw::CanvasItem> cover_;
};

}  // namespace game

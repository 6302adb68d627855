// Pot: where a dragged noodle cooks. It takes a noodle while it is empty, cooks it for the
// time its timer holds, and then offers it through its Serve button, which puts the noodle
// into the serving bowl. With the click-to-place assist a click on the pot takes the noodle
// picked up by a click, exactly as a drop would.
#pragma once

#include <string>

#include "framework/core/Value.h"
#include "framework/ui/Control.h"

namespace fw {
class AudioPlayer;
class BaseButton;
class CanvasItem;
class ProgressBar;
class Timer;
}  // namespace fw

namespace game {

class Pot : public fw::Control {
 public:
  explicit Pot(std::string name = "Pot");

  // From the drop of a noodle until that noodle is served.
  bool cooking = false;
  // The noodle in the pot, or null.
  fw::Value noodle_name;

  bool can_drop_data(fw::Vec2 local, const fw::Value& data) override;
  void drop_data(fw::Vec2 local, const fw::Value& data) override;
  void serve();
  // Click to place: a click on the pot puts in the noodle picked up by a click.
  void gui_input(const fw::InputEvent& event) override;

  fw::Control* pot_image() const { return pot_image_; }
  fw::Control* cooking_image() const { return cooking_image_; }
  fw::BaseButton* serve_button() const { return serve_; }
  fw::Timer* cooking_timer() const { return timer_; }

  void ready() override;
  void process(double dt) override;

 private:
  void cooked();
  // The noodle hint goes away for good once the first noodle is in.
  void noodle_hint_step();

  fw::Control* pot_image_ = nullptr;
  fw::Control* cooking_image_ = nullptr;
  fw::BaseButton* serve_ = nullptr;
  fw::Timer* timer_ = nullptr;
  fw::ProgressBar* bar_ = nullptr;
  fw::CanvasItem* hint_ = nullptr;
  fw::AudioPlayer* pot_sound_ = nullptr;
  fw::AudioPlayer* serve_sound_ = nullptr;
};

}  // namespace game

// Tutorial: the slide tutorial, four slides that each teach one idea of the counter with a
// picture of the game itself: the order ticket, noodles and soups, toppings with the condiment
// and the drink, serving and the verdict. Continue moves on; after the last slide the panel
// closes with "play". Return goes back to the main menu.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/ui/Control.h"

namespace fw {
class AnimationPlayer;
class BaseButton;
class Label;
class SceneRegistry;
}  // namespace fw

namespace game {

// A slide's picture: a photograph of the shop with a numbered, gently pulsing ring around each
// part the slide talks about.
class TutorialPicture : public fw::Control {
 public:
  // The photographs are of the whole 1920x1080 canvas.
  static constexpr fw::Vec2 kShotSize{1920, 1080};
  static constexpr double kPulse = 1.6;

  explicit TutorialPicture(std::string name = "Picture");

  // The parts pointed at, in the photograph's own canvas coordinates, numbered from 1.
  std::vector<fw::Rect2> callouts;
  // A callout as drawn, inside this control.
  fw::Rect2 callout_rect(std::size_t i) const;

  void process(double dt) override;
  void draw(fw::Canvas& canvas) override;

 private:
  double time_ = 0;
};

// One numbered point of a slide's text, its badge matching the ring on the picture.
class TutorialPoint : public fw::Control {
 public:
  TutorialPoint(std::string name, int number);
  int number() const { return number_; }
  void draw(fw::Canvas& canvas) override;

 private:
  int number_;
};

class Tutorial : public fw::Control {
 public:
  static constexpr const char* kId = "game/Tutorial";
  static constexpr int kSlides = 4;
  // The photographs, remade from the real screens by scripts/tutorial-pictures.
  static constexpr std::array<const char*, kSlides> kPictures{
      "assets/ui/tutorial/order_ticket.png", "assets/ui/tutorial/noodles_soups.png",
      "assets/ui/tutorial/toppings_drink.png", "assets/ui/tutorial/serving.png"};

  explicit Tutorial(std::string name = "Tutorial");

  // The four slides, in order.
  std::vector<fw::Control*> tutorial_dict;
  // The slide shown.
  int count = 0;

  void on_continue_pressed();
  void on_return_pressed();

  void ready() override;

  static void register_in(fw::SceneRegistry& registry);

 private:
  void hide_slides();
  void show_progress();

  fw::AnimationPlayer* anim_ = nullptr;
  fw::Label* step_ = nullptr;
};

}  // namespace game

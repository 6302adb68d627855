// SkinGallery: a developer screen that shows every control in the house skin on one page —
// buttons in each state, a panel, sliders, check boxes, progress bars with flat and gradient
// fills, labels of the type scale, and a sprite — so the look can be judged at a glance. Its
// second page holds, working, the widgets the shop keeps in reserve: the keypad, the heads-up
// bar, the offer box and the description box.
#pragma once

#include <memory>

#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Control.h"

namespace game {

class SkinGallery : public fw::Control {
 public:
  static constexpr const char* kId = "game/demos/SkinGallery";
  // The gallery on its widgets page with the heads-up bar in and both boxes open.
  static constexpr const char* kWidgetsId = "game/demos/SkinGallery/widgets";

  SkinGallery();
  // The widgets page instead of the house style, or back.
  void show_widgets(bool on);
  bool showing_widgets() const;
  // The widgets page with the bar slid in and the offer and description boxes open.
  void show_every_widget();

  void ready() override;

  // Builds the whole page.
  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  bool opens_every_widget_ = false;
};

}  // namespace game

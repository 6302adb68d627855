// SkinGallery: a developer screen that shows every control in the house skin on one page —
// buttons in each state, a panel, sliders, check boxes, progress bars with flat and gradient
// fills, labels of the type scale, and a sprite — so the look can be judged at a glance.
#pragma once

#include <memory>

#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Control.h"

namespace game {

class SkinGallery : public fw::Control {
 public:
  static constexpr const char* kId = "game/demos/SkinGallery";

  SkinGallery();
  // Builds the whole page.
  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);
};

}  // namespace game

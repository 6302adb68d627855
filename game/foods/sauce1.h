// sauce1: the soup in the serving bowl. Its first child is the fill bar (0 to 100): a soup
// surface revealed from the bottom of the bowl up as the bar fills, tinted with the blend.
#pragma once

#include <memory>

#include "framework/ui/Control.h"

namespace fw {
class TextureProgress;
}

namespace game {

class sauce1 : public fw::Control {
 public:
  explicit sauce1(std::string name = "sauce1");

  // The fill bar, the first child.
  fw::TextureProgress* fill() const;

  static std::unique_ptr<fw::Node> build_scene();
};

}  // namespace game

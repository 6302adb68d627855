// DragPreview: the noodle that follows the pointer while it is dragged to the pot. It goes
// away by itself as soon as the drag button or the touch is released.
#pragma once

#include <string>

#include "framework/ui/TextureRect.h"

namespace game {

class DragPreview : public fw::TextureRect {
 public:
  explicit DragPreview(std::string name = "DragPreview");

  // The image it shows.
  std::string texture_value;

  void ready() override;
  void process(double dt) override;
};

}  // namespace game

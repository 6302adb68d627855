// DragPreview: the noodle that follows the pointer while it is dragged to the pot. It goes
// away by itself as soon as the drag button or the touch is released.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/TextureRect.h"

namespace game {

class DragPreview : public fw::TextureRect {
 public:
  static constexpr const char* kId = "game/DragPreview";
  explicit DragPreview(std::string name = "DragPreview");
  // The element tree of the preview.
  static std::unique_ptr<fw::Node> build_scene();

  // The image it shows.
  std::string texture_value;

  void ready() override;
  void process(double dt) override;
};

}  // namespace game

// Noodle: a noodle drag source of the preparation table (the element game/DragNDropPanel).
// The player drags it into the pot; a drag hands over the noodle's key and shows a preview of
// the noodle under the pointer. A locked noodle only looks disabled: it can still be dragged.
#pragma once

#include <string>

#include "framework/ui/Control.h"
#include "game/TableControl.h"

namespace fw {
class TextureRect;
}

namespace game {

class Noodle : public fw::Control, public TableControl {
 public:
  // The identifier of the preview scene a drag creates.
  static constexpr const char* kPreviewScene = "game/DragPreview";

  explicit Noodle(std::string name = "Noodle");

  // The noodle key; the element takes it as its name when it enters the scene.
  std::string ingredient_name;
  // The noodle image (the catalogue's "texture").
  std::string texture;

  // Shows the disabled image when true; dragging stays possible either way.
  void set_disabled(bool disabled) override;
  bool shows_disabled() const;

  // {"self": the element's name, "cooking": true, "value_name": the noodle key}.
  fw::Value get_drag_data(fw::Vec2 local) override;

  void enter_tree() override;
  void ready() override;

 private:
  fw::TextureRect* image_ = nullptr;
  fw::TextureRect* disabled_image_ = nullptr;
};

}  // namespace game

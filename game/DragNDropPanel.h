// Noodle: a noodle drag source of the preparation table (the element game/DragNDropPanel).
// The player drags it into the pot; a drag hands over the noodle's key and shows a preview of
// the noodle under the pointer. A locked noodle only looks disabled: it can still be dragged.
// With the click-to-place assist a click picks the noodle up (a ring shows it) and a click on
// the pot puts it in, as the drop would; a second click on the noodle puts it back. From the
// keyboard, Enter or Space on a focused noodle puts it in the pot.
#pragma once

#include <memory>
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

  static constexpr const char* kId = "game/DragNDropPanel";
  explicit Noodle(std::string name = "Noodle");
  // The element tree of a noodle of the table.
  static std::unique_ptr<fw::Node> build_scene();

  // The noodle key; the element takes it as its name when it enters the scene.
  std::string ingredient_name;
  // The noodle image (the catalogue's "texture").
  std::string texture;

  // Shows the disabled image when true; dragging stays possible either way.
  void set_disabled(bool disabled) override;
  bool shows_disabled() const;

  // {"self": the element's name, "cooking": true, "value_name": the noodle key}.
  fw::Value get_drag_data(fw::Vec2 local) override;
  // What a drag of this noodle carries.
  fw::Value drag_value() const;

  // Click to place: the noodle picked up by a click and not yet placed, or null.
  static Noodle* picked();
  static void put_back();

  ~Noodle() override;
  void gui_input(const fw::InputEvent& event) override;
  void draw(fw::Canvas& canvas) override;
  void exit_tree() override;

  void enter_tree() override;
  void ready() override;

 private:
  // Puts this noodle in the pot of its noodle area, as a drop there would.
  void place_in_pot();

  fw::TextureRect* image_ = nullptr;
  fw::TextureRect* disabled_image_ = nullptr;
};

}  // namespace game

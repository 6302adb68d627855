#include "game/DragNDropPanel.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/SceneTree.h"
#include "framework/ui/TextureRect.h"
#include "game/DragPreview.h"

namespace game {

Noodle::Noodle(std::string name) : fw::Control(std::move(name)) {}

void Noodle::enter_tree() {
  if (!ingredient_name.empty()) set_name(ingredient_name);
}

void Noodle::ready() {
  image_ = fw::child<fw::TextureRect>(*this, "Image");
  disabled_image_ = fw::child<fw::TextureRect>(*this, "DisabledImage");
  if (image_) image_->set_texture(texture);
  if (disabled_image_) {
    disabled_image_->set_texture(texture);
    disabled_image_->hide();
  }
}

void Noodle::set_disabled(bool disabled) {
  if (disabled_image_) disabled_image_->set_visible(disabled);
}

bool Noodle::shows_disabled() const { return disabled_image_ && disabled_image_->visible(); }

fw::Value Noodle::get_drag_data(fw::Vec2 local) {
  if (tree()) {
    auto preview = tree()->registry().instance_as<DragPreview>(kPreviewScene);
    if (preview) {
      preview->texture_value = texture;
      preview->set_texture(texture);
      // Held by the noodle's middle, wherever it was grabbed: it reads as lifting the nest.
      const fw::Vec2 hotspot = preview->combined_minimum_size() * 0.5;
      set_drag_preview(std::move(preview), hotspot);
    }
  }
  return fw::Value::Table{{"self", name()}, {"cooking", true}, {"value_name", ingredient_name}};
}

}  // namespace game

#include "game/DragNDropPanel.h"
#include "framework/ui/Build.h"
#include "game/ui/ElementMakers.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/SceneTree.h"
#include "framework/ui/TextureRect.h"
#include "framework/render/Canvas.h"
#include "game/DragPreview.h"
#include "game/TableContent/NoodleArea.h"
#include "game/TableContent/Pot.h"
#include "game/system/Assists.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {
Noodle* g_picked = nullptr;
}  // namespace

Noodle::Noodle(std::string name) : fw::Control(std::move(name)) { set_focus_mode(fw::FocusMode::All); }

Noodle::~Noodle() {
  if (g_picked == this) g_picked = nullptr;
}

Noodle* Noodle::picked() { return g_picked; }

void Noodle::put_back() { g_picked = nullptr; }

void Noodle::exit_tree() {
  if (g_picked == this) g_picked = nullptr;
}

void Noodle::gui_input(const fw::InputEvent& event) {
  if (event.type == fw::InputEvent::Type::Key) {
    // From the keyboard the nest goes straight into the pot: it is the only place it can go.
    const bool accept =
        event.key == fw::keys::Return || event.key == fw::keys::KpEnter || event.key == fw::keys::Space;
    if (!accept) return;
    accept_event();
    if (event.pressed && !event.echo) place_in_pot();
    return;
  }
  if (!assists().click_to_place || !event.is_primary_button() || !event.pressed) return;
  const bool was_picked = g_picked == this;
  put_back();
  if (!was_picked) g_picked = this;
}

void Noodle::place_in_pot() {
  for (fw::Node* n = parent(); n; n = n->parent()) {
    auto* area = dynamic_cast<NoodleArea*>(n);
    if (!area) continue;
    Pot* pot = area->pot();
    const fw::Value data = drag_value();
    if (pot && pot->can_drop_data({}, data)) pot->drop_data({}, data);  // a busy pot keeps cooking
    return;
  }
}

void Noodle::draw(fw::Canvas& canvas) {
  // The keyboard's focus sits just outside the nest, so the nest's own picture never hides it.
  if (shows_focus()) theme().texture_button.focus.draw(canvas, {{-6, -6}, size() + fw::Vec2{12, 12}});
  if (g_picked != this) return;
  // A gold ring around the nest while it waits for a click on the pot.
  const fw::Rect2 ring{{-8, -8}, size() + fw::Vec2{16, 16}};
  canvas.stroke_rounded_rect(ring, 18, 6, palette::gold);
}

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
  return drag_value();
}

fw::Value Noodle::drag_value() const {
  return fw::Value::Table{{"self", name()}, {"cooking", true}, {"value_name", ingredient_name}};
}

std::unique_ptr<fw::Node> Noodle::build_scene() {
  using fw::StretchMode;
  const fw::Vec2 size{112, 112};
  return fw::build::with(
      std::make_unique<Noodle>(), {.size = size, .min_size = size, .mouse = fw::MouseFilter::Stop},
      {make::picture("Image", "", {{0, 0}, size}, StretchMode::KeepAspectCentered),
       fw::build::with(make::picture("DisabledImage", "", {{0, 0}, size}, StretchMode::KeepAspectCentered),
                       {.modulate = make::kDisabledTint})});
}

}  // namespace game

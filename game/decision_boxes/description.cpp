/*
 * Shows a text and removes itself when the pointer leaves or a drag starts. The creator sets
 * description_text first, because enter_tree is where it is copied into the label that build made;
 * a later change to the string does not reach the screen by itself.
 */
#include "game/decision_boxes/description.h"

#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Build.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {
using namespace fw::build;
constexpr fw::Vec2 kSize{420, 150};
}  // namespace

description::description(std::string name) : fw::Panel(std::move(name)) {
  set_size(kSize);
  // It takes the pointer, so that it knows when the pointer leaves.
  set_mouse_filter(fw::MouseFilter::Stop);
}

void description::enter_tree() {
  label_ = find_as<fw::Label>("Label");
  if (label_) label_->set_text(description_text);
  // The text is refreshed on each entry, but the signal is connected once, or re-entering the tree
  // would stack up handlers.
  if (!connected_) {
    connected_ = true;
    mouse_exited.connect([this] { queue_free(); }, this);
  }
}

void description::input(const fw::InputEvent& event) {
  fw::SceneTree* t = tree();
  // The action names live in the tree's input map, so a box outside a tree ignores input.
  // Releasing the drag button does not count.
  if (t && event.pressed && t->input_map().event_matches(event, "drag")) queue_free();
}

std::unique_ptr<fw::Node> description::build() {
  return node<description>("", {.size = kSize},
                           {label("Label", {.rect = fw::Rect2(24, 18, kSize.x - 48, kSize.y - 36),
                                            .mouse = fw::MouseFilter::Ignore,
                                            .valign = fw::VAlign::Center,
                                            .autowrap = true,
                                            .font_size = type::small,
                                            .font_color = palette::ink})});
}

void description::register_in(fw::SceneRegistry& registry) { registry.add(kId, build); }

}  // namespace game

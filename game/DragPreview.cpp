/*
 * Keeps a picture centred under the pointer, frame by frame, from when it enters the tree until
 * the drag action is no longer held, then queues its own removal.
 */
#include "game/DragPreview.h"
#include "framework/ui/Build.h"

#include "framework/scene/SceneTree.h"

namespace game {

DragPreview::DragPreview(std::string name) : fw::TextureRect(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void DragPreview::ready() {
  // An empty value leaves the current texture alone.
  if (!texture_value.empty()) set_texture(texture_value);
}

void DragPreview::process(double dt) {
  if (!tree()) return;
  const fw::InputMap& input = tree()->input_map();
  // Subtracting half the size centres it: 132 by 132 at pointer (500, 300) starts at (434, 234).
  set_global_position(input.pointer_position() - combined_minimum_size() * 0.5);
  if (!input.is_action_pressed("drag")) queue_free();
}

std::unique_ptr<fw::Node> DragPreview::build_scene() {
  return fw::build::with(std::make_unique<DragPreview>(), {.size = fw::Vec2{132, 132},
                                                           .min_size = fw::Vec2{132, 132},
                                                           .modulate = fw::Color{1, 1, 1, 0.92},
                                                           .expand = true,
                                                           .stretch = fw::StretchMode::KeepAspectCentered});
}

}  // namespace game

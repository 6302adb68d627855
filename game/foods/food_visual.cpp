/*
 * Draws one ingredient image and plays its landing pop. The registry builds a visual from its row
 * in kKinds; place() then instances it, gives it a texture, centres it and sets its scale, and
 * ready() starts the pop. The settled scale and the pop are kept apart and multiplied in
 * apply_scale(), so either can change while the other is running.
 */
#include "game/foods/food_visual.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/AnimTracks.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Build.h"
#include "game/IngredientsManager.h"

namespace game {

food_visual::food_visual(std::string name) : fw::TextureRect(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
  set_expand(true);
  set_stretch_mode(fw::StretchMode::KeepAspectCentered);
}

void food_visual::set_display_scale(double s) {
  display_scale_ = s;
  apply_scale();
}

void food_visual::set_pop(double p) {
  pop_ = p;
  apply_scale();
}

// The pivot is taken from the size at this moment, so a later resize shows only after the next
// scale or pop change. A display scale of 0.5 at a pop of 1.12 draws at 0.56.
void food_visual::apply_scale() {
  set_pivot_offset(size() * 0.5);
  set_scale({display_scale_ * pop_, display_scale_ * pop_});
}

void food_visual::name_on_hover(const std::string& key) {
  set_tooltip(IngredientsManager::display_name(key));
  // Hovered for its tooltip, but a press still goes to whatever lies below.
  set_mouse_filter(fw::MouseFilter::Pass);
}

void food_visual::ready() {
  if (auto* anim = fw::child<fw::AnimationPlayer>(*this, "Pop")) anim->play("pop");
}

std::unique_ptr<fw::Node> food_visual::build_scene(const Kind& kind) {
  using namespace fw::build;
  auto visual = with(std::make_unique<food_visual>(kind.name), {.size = kind.size});
  visual->set_pop(0.0);
  // Lands a little too big, then settles.
  const double length = kind.pop_length;
  // With a length of 0.28 the visual is opaque at 0.112, largest at 0.168 and settled at 0.28.
  fw::Animation pop(length);
  pop.track(fw::anim::property<double>(*visual, [](food_visual& v, double p) { v.set_pop(p); }),
            {{0.0, 0.35}, {length * 0.6, 1.12}, {length, 1.0}});
  pop.track(fw::anim::modulate(*visual), {{0.0, {1, 1, 1, 0}}, {length * 0.4, {1, 1, 1, 1}}});
  visual->add_child(animation_player("Pop", {.animations = {{"pop", std::move(pop)}}}));
  return visual;
}

void food_visual::register_in(fw::SceneRegistry& registry) {
  // Holding `kind` by reference is sound after the loop, because it refers to an element of the
  // static kKinds.
  for (const Kind& kind : kKinds) registry.add(kind.id, [&kind] { return build_scene(kind); });
}

food_visual* food_visual::place(fw::SceneTree& tree, fw::Node& holder, std::string_view scene,
                                const std::string& texture, double scale) {
  std::unique_ptr<food_visual> visual = tree.registry().instance_as<food_visual>(scene);
  if (!visual) return nullptr;
  visual->set_texture(texture);
  // Centring uses the unscaled size: a 96 wide visual in a 200 wide box sits at 52. A holder that
  // is no Control leaves the position as it was.
  if (auto* box = dynamic_cast<fw::Control*>(&holder))
    visual->set_position((box->size() - visual->size()) * 0.5);
  visual->set_display_scale(scale);
  return holder.add_child(std::move(visual));
}

}  // namespace game

/*
 * Draws the soup from the bowl manager's signal: the first unit makes the visual, later ones
 * update that same visual from the manager's fill and colour.
 */
#include "game/TableContent/ServingBowl/Sauces.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/SceneTree.h"
#include "framework/ui/TextureProgress.h"
#include "game/BowlManager.h"
#include "game/Services.h"
#include "game/foods/sauce1.h"

namespace game {

Sauces::Sauces(std::string name) : fw::Control(std::move(name)) { set_mouse_filter(fw::MouseFilter::Ignore); }

void Sauces::enter_tree() {
  if (subscription_.connected()) return;
  subscription_ =
      bowl_manager().sauce_added.connect([this](const std::string& scene) { add_sauce(scene); }, this);
}

void Sauces::add_sauce(const std::string& visual_scene) {
  fw::Node* holder = fw::child<fw::Node>(*this, "Sauce");
  if (!holder || !tree()) return;
  if (holder->child_count() == 1) {
    // The tint is the blend of the previous unit: the soup bar blends after this display.
    auto* soup = dynamic_cast<sauce1*>(holder->child(0));
    // A visual of another type, or one without a fill, is left as it is.
    if (!soup || !soup->fill()) return;
    // The manager's running total is copied, not added to, so the first unit, drawn as zero, is
    // made up for by the second.
    soup->fill()->set_value(bowl_manager().sauce_fill_amount);
    if (bowl_manager().sauce_color) soup->fill()->set_tint_progress(*bowl_manager().sauce_color);
    return;
  }
  std::unique_ptr<fw::Node> soup = tree()->registry().instance(visual_scene);
  // An unknown scene leaves the holder empty, so the next unit tries again.
  if (!soup) return;
  if (auto* s = dynamic_cast<sauce1*>(soup.get()); s && s->fill()) s->fill()->set_value(0);
  holder->add_child(std::move(soup));
}

}  // namespace game

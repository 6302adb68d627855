#include "framework/scene/SceneTree.h"
#include "framework/scene/NamedChild.h"
#include "game/TableContent/NoodleAreaOrder.h"

#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/foods/food_visual.h"

namespace game {

NoodleAreaOrder::NoodleAreaOrder(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void NoodleAreaOrder::enter_tree() {
  const fw::Value image = ingredients_manager().generate_order_pattern("Noodle");
  fw::Node* anchor = fw::child<fw::Node>(*this, "Anchor");
  if (image.is_text() && anchor)
    food_visual::place(*tree(), *anchor, "game/foods/CondimentVisual", image.as_text());
}

}  // namespace game

#include "framework/scene/SceneTree.h"
#include "framework/scene/NamedChild.h"
#include "game/TableContent/NoodleAreaOrder.h"
#include "game/system/Assists.h"

#include "framework/ui/Label.h"
#include "game/IngredientsManager.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/foods/food_visual.h"

namespace game {

NoodleAreaOrder::NoodleAreaOrder(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void NoodleAreaOrder::enter_tree() {
  const fw::Value image = ingredients_manager().generate_order_pattern("Noodle");
  fw::Node* anchor = fw::child<fw::Node>(*this, "Anchor");
  if (!image.is_text() || !anchor) return;
  const std::string key = player_manager().customer_order_item.back();
  if (food_visual* v = food_visual::place(*tree(), *anchor, "game/foods/CondimentVisual", image.as_text()))
    v->name_on_hover(key);
  // The thickness in words, as the noodle's tag on the table reads: thin and medium nests look
  // much alike at this size.
  if (auto* tag = fw::child<fw::Control>(*this, "Thickness")) {
    if (auto* text = fw::child<fw::Label>(*tag, "Text")) text->set_text(IngredientsManager::thickness(key));
    tag->set_tooltip(IngredientsManager::display_name(key));
    // Larger text grows the tag about its centre; the ticket is made anew for every order.
    tag->set_pivot_offset(tag->size() * 0.5);
    const double s = assists().text_scale();
    tag->set_scale({s, s});
    tag->show();
  }
}

}  // namespace game

/*
 * Polls the customer's weight from Globals on every frame and shows it in pounds, so code that
 * changes the weight need not notify this label.
 */
#include "game/KG.h"

#include "game/Globals.h"
#include "game/Services.h"

namespace game {

KG::KG(std::string name)
    : ReadoutLabel(std::move(name), "assets/ui/shop/weight_icon.png", "Weight",
                   "Weight: how heavy the customer has grown") {}

void KG::process(double) {
  const fw::Value& weight = globals().character_weight;
  set_text(number_text(weight["pounds"]) + " lbs");
}

std::unique_ptr<fw::Node> KG::build_scene() { return std::make_unique<KG>(); }

}  // namespace game

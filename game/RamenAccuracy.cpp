/*
 * Keeps a shop readout current by rewriting its text from the accuracy held in Globals on every
 * process call, so no signal has to announce a change.
 */
#include "game/RamenAccuracy.h"

#include "game/Globals.h"
#include "game/Services.h"

namespace game {

RamenAccuracy::RamenAccuracy(std::string name)
    : ReadoutLabel(std::move(name), "assets/ui/shop/accuracy_icon.png", "Accuracy",
                   "Accuracy: the share of bowls that pleased") {}

void RamenAccuracy::process(double) { set_text(number_text(globals().order_accuracy) + "%"); }

std::unique_ptr<fw::Node> RamenAccuracy::build_scene() { return std::make_unique<RamenAccuracy>(); }

}  // namespace game

/*
 * Entering the tree raises the global walkthrough flag and looks up four table areas from the
 * parent node. Each phase change then works on those stored references, so it hides nothing until
 * the lookup has run. Any area may be absent, which is why each use checks for null.
 */
#include "game/SimpleWalkthrough.h"

#include <memory>

#include "framework/core/Log.h"
#include "framework/scene/SceneRegistry.h"
#include "game/Globals.h"
#include "game/Services.h"

namespace game {

SimpleWalkthrough::SimpleWalkthrough(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void SimpleWalkthrough::enter_tree() {
  globals().walkthrough_mode = true;
  fw::Node* screen = parent();
  auto area = [screen](const char* path) { return screen ? screen->find_as<fw::CanvasItem>(path) : nullptr; };
  food_area_ = area(kFoodArea);
  drink_area_ = area(kDrinkArea);
  noodle_area_ = area(kNoodleArea);
  sauce_area_ = area(kSauceArea);
  if (!food_area_ && !drink_area_ && !noodle_area_ && !sauce_area_)
    fw::log::warn("the walkthrough element is not placed beside a preparation table; it has nothing to hide");
}

// The flag is lowered only while the services still run.
void SimpleWalkthrough::exit_tree() {
  // At the end of the run the services may already be gone.
  if (Services::running()) globals().walkthrough_mode = false;
}

void SimpleWalkthrough::change_phase(int phase) {
  current_phase = phase;
  for (const auto* area : {&food_area_, &drink_area_, &noodle_area_, &sauce_area_})
    if (fw::CanvasItem* item = area->get()) item->hide();
  // This must follow the loop, which has just hidden the noodles too; phase 1 leaves all four
  // areas hidden.
  if (phase == 0)
    if (fw::CanvasItem* noodles = noodle_area_.get()) noodles->show();
}

void SimpleWalkthrough::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [] { return std::make_unique<SimpleWalkthrough>(); });
}

}  // namespace game

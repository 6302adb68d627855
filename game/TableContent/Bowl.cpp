#include "game/TableContent/Bowl.h"

#include "framework/scene/SceneTree.h"
#include "game/BowlManager.h"
#include "game/GameProgram.h"
#include "game/Services.h"

namespace game {

Bowl::Bowl(std::string name) : fw::Control(std::move(name)) { set_mouse_filter(fw::MouseFilter::Ignore); }

void Bowl::enter_tree() {
  if (subscription_.connected()) return;
  subscription_ = bowl_manager().reset_bowl_signal.connect([this] { new_serving_bowl(); }, this);
}

void Bowl::new_serving_bowl() {
  game_program().turn_exist_ingredient_to_false();
  // The old bowl was removed by the bowl service and goes at the end of the frame.
  if (!tree()) return;
  if (auto bowl = tree()->registry().instance(kServingBowlScene)) add_child(std::move(bowl));
}

std::unique_ptr<fw::Node> Bowl::build_scene(const fw::SceneRegistry& registry) {
  auto holder = std::make_unique<Bowl>();
  holder->set_size({620, 340});
  if (auto bowl = registry.instance(kServingBowlScene)) holder->add_child(std::move(bowl));
  return holder;
}

}  // namespace game

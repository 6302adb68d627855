/*
 * Ties each identifier the game uses for an order-side scene to the function that builds its
 * element tree, so a screen can ask the registry for a scene by name.
 */
#include "game/TableContent/OrderScenes.h"

#include "game/KG.h"
#include "game/Mood.h"
#include "game/RamenAccuracy.h"
#include "game/TableContent/Bowl.h"
#include "game/TableContent/OrderArea.h"
#include "game/TableContent/OrderBowlPattern.h"
#include "game/TableContent/ServingBowl.h"
#include "game/Time.h"
#include "game/foods/food_visual.h"
#include "game/foods/sauce1.h"
#include "game/ui/CondimentNotice.h"

namespace game {

void register_order_scenes(fw::SceneRegistry& registry) {
  food_visual::register_in(registry);
  registry.add("game/foods/sauce1", sauce1::build_scene);
  registry.add("game/TableContent/OrderBowlPattern", OrderBowlPattern::build_scene);
  registry.add("game/TableContent/OrderArea", OrderArea::build_scene);
  registry.add("game/TableContent/ServingBowl", ServingBowl::build_scene);
  // Bowl's builder needs the registry itself, so a lambda hands it over. It captures by reference,
  // so the registry must still exist whenever this entry is called.
  registry.add("game/TableContent/Bowl", [&registry] { return Bowl::build_scene(registry); });
  registry.add("game/Time", Time::build_scene);
  registry.add("game/Mood", Mood::build_scene);
  registry.add("game/KG", KG::build_scene);
  registry.add("game/RamenAccuracy", RamenAccuracy::build_scene);
  registry.add("game/ui/CondimentNotice", CondimentNotice::build_scene);
}

}  // namespace game

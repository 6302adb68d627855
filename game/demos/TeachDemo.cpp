#include "game/demos/TeachDemo.h"

#include <memory>
#include <string>

#include "game/Globals.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/scenes/GameEnding.h"
#include "game/system/Achievements.h"
#include "game/ui/AchievementsGallery.h"

namespace game {

namespace {

// The last customer at the end of her visit: `satisfied` of `judged` orders went well, her
// stage and mood as given. The ending reads this when it enters.
void end_of_play_through(const std::string& customer, const std::string& stage, int mood, int judged,
                         int satisfied) {
  Globals& g = globals();
  if (g.difficulty.is_null()) g.game_mode("normal");
  g.current_character = customer;
  g.current_body_type = stage;
  g.set_mood(mood);
  PlayerManager& pm = player_manager();
  pm.orders_result.clear();
  for (int i = 0; i < judged; ++i)
    pm.orders_result.push_back(i * satisfied / judged != (i + 1) * satisfied / judged);
  g.order_accuracy = PlayerManager::check_order_accuracy(pm.orders_result);
}

}  // namespace

void TeachDemo::register_in(fw::SceneRegistry& registry) {
  registry.add("game/demos/Ending/completed", [&registry] {
    end_of_play_through("Tsubane", "_body_type_5", 82, 141, 130);
    return registry.instance(GameEnding::kId);
  });
  registry.add("game/demos/Ending/over", [&registry] {
    end_of_play_through("Tsubane", "_body_type_2", 0, 71, 38);
    return registry.instance(GameEnding::kId);
  });
  registry.add("game/demos/Gallery/one_reached", [&registry] {
    // The good ending counted and announced, in this run only: nothing is written.
    if (Achievements* a = globals().ACHIEVEMENTS) {
      a->achievements_data["youwin"] = 1;
      a->achievements_data[Achievements::kSeen] = fw::Value::List{"youwin"};
    }
    return registry.instance(AchievementsGallery::kId);
  });
}

}  // namespace game

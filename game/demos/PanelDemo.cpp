#include "game/demos/PanelDemo.h"

#include <limits>

#include "framework/scene/SceneTree.h"
#include "game/demos/DemoSeeds.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/system/Save.h"
#include "game/ui/LoadMenu.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/SaveEntry.h"

namespace game {

namespace {

// When each step happens, in frames of the shop: the customer at the counter, a later moment
// of the same visit, then the menus.
constexpr int kFirstSave = 240, kSecondSave = 420, kOpen = 440, kPanel = 470;

}  // namespace

PanelDemo::PanelDemo(Moment moment) : fw::Node("PanelDemo"), moment_(moment) {
  // It goes on opening the menus once the pause menu has stopped the shop.
  set_pause_mode(fw::PauseMode::Always);
}

void PanelDemo::register_in(fw::SceneRegistry& registry) {
  const std::pair<const char*, Moment> demos[] = {{"game/demos/Panels/slots", Moment::Slots},
                                                  {"game/demos/Panels/overwrite", Moment::Overwrite},
                                                  {"game/demos/Panels/settings", Moment::Settings},
                                                  {"game/demos/Panels/pause", Moment::Pause},
                                                  {"game/demos/Panels/failed_save", Moment::FailedSave}};
  for (const auto& [id, moment] : demos) {
    registry.add(id, [&registry, moment = moment] {
      demo_seeds_now(20240612);
      std::unique_ptr<fw::Node> map = registry.instance("game/Map");
      if (map) map->add_child(std::make_unique<PanelDemo>(moment));
      return map;
    });
  }
}

void PanelDemo::enter_tree() {
  Globals& g = globals();
  if (g.difficulty.is_null()) {
    g.difficulty = "normal";
    g.game_mode("normal");
  }
}

void PanelDemo::process(double) {
  ++frame_;
  act();
}

void PanelDemo::act() {
  Globals& g = globals();
  Save& s = save();
  auto* menu = parent() ? parent()->find_as<PauseMenu>("PauseMenu") : nullptr;
  if (!menu) return;
  const bool saves = moment_ == Moment::Slots || moment_ == Moment::Overwrite;
  if (step_ == 0 && frame_ >= kFirstSave) {
    ++step_;
    if (saves) s.update_save("noodle1");
  } else if (step_ == 1 && frame_ >= kSecondSave) {
    ++step_;
    if (saves) {
      // A later play-through in another slot: a harder game, further along.
      const fw::Value difficulty = g.difficulty;
      const std::int64_t served = g.correct_orders;
      g.difficulty = "hard";
      g.correct_orders = 17;
      g.order_accuracy = 86.0;
      g.current_body_type = "_body_type_1";
      s.update_save("noodle3");
      g.difficulty = difficulty;
      g.correct_orders = served;
    }
    if (moment_ == Moment::FailedSave) {
      // A key no file can hold, as a damaged record might carry: the write fails.
      s.data["kept"] = std::numeric_limits<double>::infinity();
      s.update_save();
    }
  } else if (step_ == 2 && frame_ >= kOpen) {
    ++step_;
    if (moment_ != Moment::FailedSave) menu->show_menu(true);
  } else if (step_ == 3 && frame_ >= kPanel) {
    ++step_;
    switch (moment_) {
      case Moment::Slots: menu->load_pressed(); break;
      case Moment::Overwrite: menu->save_pressed(); break;
      case Moment::Settings: menu->settings_pressed(); break;
      default: break;
    }
  } else if (step_ == 4 && frame_ >= kPanel + 30 && moment_ == Moment::Overwrite) {
    ++step_;
    // Saving the current game (slot 1) over the other play-through asks first.
    if (LoadMenu* slots = menu->load_menu())
      if (SaveEntry* e = slots->entry(3)) e->save_clicked.emit(e->savecode);
  }
}

}  // namespace game

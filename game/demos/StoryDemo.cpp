/*
 * Plays the story screen by itself up to a chosen moment and then stops acting. Each registered
 * screen is an ordinary StoryScreen with a StoryDemo as its first child. On entering, the demo
 * saves a record with the owner's name, and process() then advances its parent by one press or
 * choice a frame until done_ is set.
 */
#include "game/demos/StoryDemo.h"

#include "game/demos/DemoSeeds.h"
#include "game/Services.h"
#include "game/engine/Choice.h"
#include "game/engine/ContentParser.h"
#include "game/engine/HUD.h"
#include "game/engine/StoryManager.h"
#include "game/engine/StoryReader.h"
#include "game/engine/StoryScreen.h"
#include "game/system/Save.h"

namespace game {

void StoryDemo::register_in(fw::SceneRegistry& registry) {
  const std::pair<const char*, Moment> demos[] = {{"game/demos/StoryDemo/reveal", Moment::Reveal},
                                                  {"game/demos/StoryDemo/choices", Moment::Choices},
                                                  {"game/demos/StoryDemo/backlog", Moment::Backlog},
                                                  {"game/demos/StoryDemo/ending", Moment::Ending}};
  for (const auto& [id, moment] : demos) {
    // The moment is copied into the lambda because the loop variable is gone when the factory
    // runs. The registry is captured by reference and must still exist then.
    registry.add(id, [&registry, moment = moment] {
      // The same opening every time.
      demo_seeds();
      std::unique_ptr<fw::Node> screen = registry.instance(StoryScreen::kId);
      if (!screen) return screen;
      // First in the screen, so the owner is named before the screen reads its record.
      auto* demo = screen->add_child(std::make_unique<StoryDemo>(moment));
      screen->move_child(demo, 0);
      return screen;
    });
  }
}

void StoryDemo::enter_tree() {
  if (!Services::running()) return;
  fw::Value::Table record;
  // The saved table holds the owner and nothing else.
  record["owner"] = "Haru";
  save().save_database(StoryScreen::kRecord, record);
}

void StoryDemo::process(double) {
  auto* screen = dynamic_cast<StoryScreen*>(parent());
  if (done_ || !screen || !screen->manager()->initialized) return;
  StoryManager* sm = screen->manager();
  // One step a frame, as a reader's presses come, so the backlog notes every line.
  static const std::vector<std::string> to_festival = {"market", "festival"};
  static const std::vector<std::string> to_youwin = {"market", "festival", "lantern", "confession", "youwin"};
  // Reveal and Choices have no route, so the first set of choices ends them if nothing has before.
  const std::vector<std::string>* route = moment_ == Moment::Backlog  ? &to_festival
                                          : moment_ == Moment::Ending ? &to_youwin
                                                                      : nullptr;
  if (moment_ == Moment::Reveal && steps_ == 2) {
    // The second line, a little way into its typing.
    done_ = true;
  } else if (screen->ending_shown()) {
    done_ = true;
  } else if (sm->hud()->choices_showing) {
    if (route && taken_ < route->size()) {
      // Counts visible buttons only, from 1: if the first button is hidden and the third matches,
      // take_choice gets 2.
      int n = 0;
      for (Choice* c : sm->hud()->choice_buttons())
        if (c->visible() && (++n, c->outcome == (*route)[taken_])) {
          screen->take_choice(n);
          break;
        }
      ++taken_;
    } else {
      // Reached once both festival choices are used up and another set appears.
      if (moment_ == Moment::Backlog) screen->open_backlog();
      done_ = true;
    }
  } else if (screen->reading()) {
    sm->on_next_pressed(false);
    ++steps_;
  }
}

}  // namespace game

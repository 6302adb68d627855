// The walkthrough cannot be broken: seeded runs mix the lesson with actions out of order
// (toppings or a drink first, SERVE early, the table put away, the pause menu, a settings
// change, a save and a load), then work the order from the guide's rings alone. Every run must
// reach the closing question, and whatever the guide points at must be there to use.
#include <algorithm>
#include <string>
#include <vector>

#include "WalkthroughFixture.h"
#include "framework/core/Rng.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/Button.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/Settings.h"

using fw::Value;

namespace gametest {
namespace {

class WalkthroughRobustnessTest : public WalkthroughFixture {
 protected:
  game::PauseMenu* pause_menu() { return screen->find_as<game::PauseMenu>("PauseMenu"); }
  void press_pause_button(const char* path) {
    fw::Control* b = pause_menu()->button(path);
    ASSERT_NE(b, nullptr) << path;
    click(b);
    seconds(0.4);
  }

  // An ordered item of a kind, as the ticket lists it; empty when the order has none.
  std::string ordered(const char* kind) {
    for (const std::string& key : pm().customer_order_item)
      if (key.find(kind) != std::string::npos) return key;
    return {};
  }

  // One action a curious or clumsy player might take at any moment.
  void disrupt(int what) {
    switch (what) {
      case 0:
        if (std::string t = ordered("Foods"); !t.empty()) click(control(t));
        break;
      case 1:
        if (std::string d = ordered("Drink"); !d.empty()) click(control(d));
        break;
      case 2: click(serve_button()); break;
      case 3: toggle_table(); break;
      case 4:
        press_pause_button("Hud/PauseBtn");
        press_pause_button("Root/Main/Resume");
        break;
      case 5: {
        press_pause_button("Hud/PauseBtn");
        press_pause_button("Root/Main/Settings");
        auto* settings = dynamic_cast<game::Settings*>(pause_menu()->settings());
        ASSERT_NE(settings, nullptr);
        click(settings->button("Default"));
        click(settings->button("Apply"));
        click(settings->button("Close"));
        seconds(0.4);
        press_pause_button("Root/Main/Resume");
        break;
      }
      case 6:
        ASSERT_TRUE(sv().update_save());
        ASSERT_TRUE(sv().load_save());
        frames(2);
        rebind();
        break;
    }
    frames(2);
  }

  // Whatever the guide points at is shown and can be used.
  void expect_usable_targets() {
    for (fw::Control* c : guide->phase_targets()) {
      EXPECT_TRUE(c->is_visible_in_tree())
          << "phase " << guide->current_phase << " rings the hidden " << c->name();
      if (auto* b = dynamic_cast<fw::BaseButton*>(c))
        EXPECT_FALSE(b->disabled()) << "phase " << guide->current_phase << " rings the locked " << c->name();
    }
  }

  // Does what the rings show, one step; false when there was nothing to do but wait.
  void follow_one_step() {
    std::vector<fw::Control*> rings = ringed();
    if (!serving->order_open() || rings.empty()) {
      // A customer walking, a line being said, the noodle cooking: the player waits or skips.
      if (speech->visible() && speech->skip_button()->is_visible_in_tree()) click(speech->skip_button());
      seconds(0.25);
      return;
    }
    fw::Control* c = rings.front();
    if (c == table->show_hide_button()) {
      toggle_table();
    } else if (c->name().rfind("Noodle_", 0) == 0) {
      drag(centre(c), centre(pot));
    } else if (c == pot) {
      seconds(0.25);  // cooking
    } else if (c->name().rfind("Sauce_", 0) == 0) {
      const int wanted = static_cast<int>(pm().customer_sauce_fill_dict[c->name()]["amount"].as_int());
      const int poured = static_cast<int>(bowl().sauce_fill_dict[c->name()]["amount"].as_int());
      hold(c, std::max(1, wanted - poured));
    } else {
      click(c);  // the pot's Serve, a topping, the drink, SERVE
    }
  }
};

TEST_F(WalkthroughRobustnessTest, ActionsOutOfOrderNeverKeepTheLessonFromItsEnd) {
  constexpr int kRuns = 12;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    fw::Rng rng(9100 + run);
    g().reset_global();
    g().difficulty = "normal";
    g().game_mode("normal");
    sv().save_name = "noodle1";
    ASSERT_TRUE(sv().new_save());
    open(game::Globals::path_walkthrough);
    ASSERT_NE(guide, nullptr);

    int disruptions = 2 + static_cast<int>(rng.randi() % 4);
    bool asked = false;
    for (int step = 0; step < 400 && !asked; ++step) {
      if (disruptions > 0 && serving->order_open() && rng.randi() % 3 == 0) {
        disrupt(static_cast<int>(rng.randi() % 7));
        --disruptions;
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(g().walkthrough_mode);
      }
      if (prompt()->showing) {
        asked = true;
        break;
      }
      expect_usable_targets();
      follow_one_step();
      asked = prompt()->showing;
    }
    ASSERT_TRUE(asked) << "no closing question; stuck at phase " << guide->current_phase;
    EXPECT_TRUE(std::find(pm().orders_result.begin(), pm().orders_result.end(), true) !=
                pm().orders_result.end());
    answer(false);
    seconds(0.5);
  }
}

}  // namespace
}  // namespace gametest

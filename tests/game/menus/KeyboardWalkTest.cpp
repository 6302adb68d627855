// A keyboard-only evening: from the boot screen to the shop and back, every control of every
// menu, panel and dialog on the way is reached with Tab and the arrow keys and pressed with
// Enter, and Escape backs out of each. A control the keyboard cannot reach fails the test.
#include <set>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/BaseButton.h"
#include "game/Menu.h"
#include "game/decision_boxes/DecisionBox.h"
#include "game/game_mode.h"
#include "game/intro/Disclaimer.h"
#include "game/tutorial_option.h"
#include "game/ui/LoadMenu.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/Prompt.h"
#include "game/ui/SaveEntry.h"
#include "game/ui/Settings.h"
#include "game/ui/MenuFixture.h"

namespace gametest {
namespace {

class KeyboardWalkTest : public MenusTest {
 protected:
  void SetUp() override {
    trash_home();
    MenusTest::SetUp();
    if (!tree->registry().has(game::Globals::path_tutorial))
      tree->registry().add(game::Globals::path_tutorial,
                           [] { return std::make_unique<fw::Control>("Slides"); });
  }

  fw::Control* focused() { return gui->focused(); }

  // The controls a player can use inside `scope` now, by name path for the messages.
  std::vector<fw::Control*> usable_in(fw::Node* scope) {
    std::vector<fw::Control*> out;
    std::vector<fw::Node*> stack{scope};
    while (!stack.empty()) {
      fw::Node* n = stack.back();
      stack.pop_back();
      if (auto* c = dynamic_cast<fw::Control*>(n); c && c->focus_mode() == fw::FocusMode::All &&
                                                   c->is_visible_in_tree() && c->accepts_keyboard_focus())
        out.push_back(c);
      for (std::size_t i = 0; i < n->child_count(); ++i) stack.push_back(n->child(i));
    }
    return out;
  }

  // Tab goes round every usable control of `scope`, and the arrow keys move the focus too.
  void expect_all_reachable(fw::Node* scope, const std::string& what) {
    ASSERT_NE(scope, nullptr) << what;
    const std::vector<fw::Control*> want = usable_in(scope);
    ASSERT_FALSE(want.empty()) << what;
    std::set<const fw::Control*> seen;
    for (std::size_t i = 0; i < 2 * want.size() + 2; ++i) {
      key(fw::keys::Tab);
      if (focused() && gui->focus_visible()) seen.insert(focused());
    }
    for (const fw::Control* c : want)
      EXPECT_TRUE(seen.count(c)) << what << ": Tab never reaches " << c->path();
    if (want.size() > 1) {
      const fw::Control* before = focused();
      bool moved = false;
      for (int k : {fw::keys::Down, fw::keys::Right, fw::keys::Up, fw::keys::Left}) {
        key(k);
        moved = moved || focused() != before;
      }
      EXPECT_TRUE(moved) << what << ": no arrow key moves the focus";
    }
  }

  // Tabs to `target` and presses it with Enter.
  void press(const fw::Control* target, const std::string& what) {
    ASSERT_NE(target, nullptr) << what << " is missing";
    for (int i = 0; i < 60 && !(focused() == target && gui->focus_visible()); ++i) key(fw::keys::Tab);
    ASSERT_EQ(focused(), target) << what << " cannot be reached with Tab";
    key(fw::keys::Return);
  }

  game::Menu* menu() { return dynamic_cast<game::Menu*>(tree->current_scene()); }
};

TEST_F(KeyboardWalkTest, EveryMenuPanelAndDialogIsPlayableWithTheKeyboardAlone) {
  ASSERT_TRUE(tree->set_current_scene(game::Intro::kId));
  frames(1);
  auto* note = dynamic_cast<game::Disclaimer*>(tree->current_scene());
  ASSERT_NE(note, nullptr);
  key(fw::keys::Return);
  EXPECT_FALSE(note->anim()->is_playing());
  ASSERT_NO_FATAL_FAILURE(press(note->continue_button(), "the disclaimer's Continue"));
  until_faded_in();
  ASSERT_EQ(screen(), game::Menu::kId);

  // The main menu.
  game::Menu* m = menu();
  ASSERT_NE(m, nullptr);
  ASSERT_NO_FATAL_FAILURE(expect_all_reachable(m->find("Buttons"), "the main menu"));

  // The difficulty panel: every choice, then Escape backs out of it.
  ASSERT_NO_FATAL_FAILURE(press(m->button("Start"), "Start"));
  frames(30);
  game::game_mode* modes = m->mode_panel();
  ASSERT_TRUE(modes->is_open());
  ASSERT_NO_FATAL_FAILURE(expect_all_reachable(modes, "the difficulty panel"));
  for (const game::game_mode::Mode& mode : game::game_mode::modes()) {
    ASSERT_NO_FATAL_FAILURE(press(modes->mode_button(mode.key), mode.key));
    EXPECT_EQ(g().difficulty, fw::Value(mode.key));
  }
  key(fw::keys::Escape);
  frames(30);
  EXPECT_FALSE(modes->visible());
  EXPECT_EQ(focused(), m->button("Start")) << "the focus comes back to where it was";

  // Its slot list, opened by start; Escape closes the list, then the panel.
  ASSERT_NO_FATAL_FAILURE(press(m->button("Start"), "Start"));
  frames(30);
  ASSERT_NO_FATAL_FAILURE(press(modes->mode_button("normal"), "normal"));
  ASSERT_NO_FATAL_FAILURE(press(modes->start_button(), "start"));
  frames(30);
  game::LoadMenu* new_slots = modes->load_menu();
  ASSERT_TRUE(new_slots->showing);
  ASSERT_NO_FATAL_FAILURE(expect_all_reachable(new_slots, "the new game's slot list"));
  key(fw::keys::Escape);
  frames(30);
  EXPECT_FALSE(new_slots->showing);
  EXPECT_TRUE(modes->is_open());
  key(fw::keys::Escape);
  frames(30);
  EXPECT_FALSE(modes->is_open());

  // Load Game's slot list.
  ASSERT_NO_FATAL_FAILURE(press(m->button("LoadGame"), "Load Game"));
  frames(30);
  ASSERT_TRUE(m->load_menu()->showing);
  ASSERT_NO_FATAL_FAILURE(expect_all_reachable(m->load_menu(), "the load list"));
  key(fw::keys::Escape);
  frames(30);
  EXPECT_FALSE(m->load_menu()->showing);

  // The settings panel.
  game::Settings* settings = m->settings();
  ASSERT_NE(settings, nullptr);
  ASSERT_NO_FATAL_FAILURE(press(m->button("Settings"), "Settings"));
  frames(30);
  EXPECT_TRUE(settings->showing);
  ASSERT_NO_FATAL_FAILURE(expect_all_reachable(settings, "the settings panel"));
  key(fw::keys::Escape);
  frames(30);
  EXPECT_FALSE(settings->showing);

  // The achievements gallery and back.
  ASSERT_NO_FATAL_FAILURE(press(m->button("Achievements"), "Achievements"));
  until_faded_in();
  ASSERT_EQ(screen(), game::Menu::kAchievementsId);
  ASSERT_NO_FATAL_FAILURE(
      press(tree->current_scene()->find_as<fw::Control>("Panel/Menu"), "the gallery's Menu"));
  until_faded_in();
  ASSERT_EQ(screen(), game::Menu::kId);

  // A new game in slot 1, then the walkthrough offer: both answers reachable, No taken.
  m = menu();
  ASSERT_NO_FATAL_FAILURE(press(m->button("Start"), "Start"));
  frames(30);
  ASSERT_NO_FATAL_FAILURE(press(m->mode_panel()->mode_button("normal"), "normal"));
  ASSERT_NO_FATAL_FAILURE(press(m->mode_panel()->start_button(), "start"));
  frames(30);
  ASSERT_NO_FATAL_FAILURE(press(m->mode_panel()->load_menu()->entry(1), "slot 1"));
  until_faded_in();
  ASSERT_EQ(screen(), game::tutorial_option::kId);
  frames(30);
  game::Prompt* offer = dynamic_cast<game::tutorial_option*>(tree->current_scene())->prompt();
  ASSERT_NO_FATAL_FAILURE(expect_all_reachable(offer->find("Root"), "the walkthrough offer"));
  ASSERT_NO_FATAL_FAILURE(press(offer->find_as<fw::Control>("Root/Panel/Decline"), "No"));
  until_faded_in();
  ASSERT_EQ(screen(), game::Globals::path_main_game);
  frames(30);

  // The shop: Escape opens and closes the pause menu; each of its panels backs out with Escape.
  auto* pause = tree->current_scene()->find_as<game::PauseMenu>("PauseMenu");
  ASSERT_NE(pause, nullptr);
  key(fw::keys::Escape);
  frames(30);
  ASSERT_TRUE(pause->showing);
  EXPECT_TRUE(tree->paused());
  ASSERT_NO_FATAL_FAILURE(expect_all_reachable(pause->find("Root/Main"), "the pause menu"));
  for (const char* name : {"Root/Main/Save", "Root/Main/Load"}) {
    ASSERT_NO_FATAL_FAILURE(press(pause->button(name), name));
    frames(30);
    ASSERT_TRUE(pause->load_menu()->showing) << name;
    ASSERT_NO_FATAL_FAILURE(expect_all_reachable(pause->load_menu(), name));
    key(fw::keys::Escape);
    frames(30);
    EXPECT_FALSE(pause->load_menu()->showing) << name;
    EXPECT_TRUE(pause->showing);
  }
  ASSERT_NO_FATAL_FAILURE(press(pause->button("Root/Main/Menu"), "Main menu"));
  frames(30);
  ASSERT_TRUE(pause->decision_box()->showing());
  ASSERT_NO_FATAL_FAILURE(expect_all_reachable(pause->decision_box(), "the decision box"));
  key(fw::keys::Escape);
  frames(30);
  EXPECT_FALSE(pause->decision_box()->showing());
  EXPECT_TRUE(pause->showing) << "backing out of the decision box leaves the pause menu";
  key(fw::keys::Escape);
  frames(30);
  EXPECT_FALSE(pause->showing);
  EXPECT_FALSE(tree->paused());

  key(fw::keys::Escape);
  frames(30);
  ASSERT_NO_FATAL_FAILURE(press(pause->button("Root/Main/Menu"), "Main menu"));
  frames(30);
  ASSERT_NO_FATAL_FAILURE(press(pause->decision_box()->yes_button(), "the decision box's Yes"));
  until_faded_in();
  ASSERT_EQ(screen(), game::Menu::kId);

  int quits = 0;
  g().quit_requested.connect([&quits] { ++quits; });
  ASSERT_NO_FATAL_FAILURE(press(menu()->button("QuitGame"), "Quit Game"));
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace gametest

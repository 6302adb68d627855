// The main menu, its difficulty panel and the walkthrough offer that follows a new game.
#include <filesystem>

#include "MenusFixture.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "game/Menu.h"
#include "game/game_mode.h"
#include "game/tutorial_option.h"
#include "game/ui/LoadMenu.h"
#include "game/ui/Prompt.h"
#include "game/ui/SaveEntry.h"
#include "game/ui/Settings.h"

namespace gametest {
namespace {

// Drives the main menu with simulated clicks, pointer moves and keys, then checks the screen and
// the shared state in g(). Most tests enter through open_menu(), and those about difficulty go on
// through open_panel(). The chosen difficulty sits in g().difficulty, not just in the panel, so
// the tests pin down which actions keep it and which clear it. Results of an animation are read
// after frames(), and those of a screen change after until_faded_in(). Files in dir show whether a
// slot was written.
class MainMenuTest : public MenusTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, so an id it has registered keeps its own screen and only the
    // gaps get a plain Control.
    MenusTest::SetUp();
    // Screens the menu leads to, where this test program has none of its own.
    for (const char* id : {game::Globals::path_tutorial, game::Globals::path_walkthrough})
      if (!tree->registry().has(id))
        tree->registry().add(id, [] { return std::make_unique<fw::Control>("Elsewhere"); });
  }

  game::Menu* open_menu() {
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. A failed change therefore shows up again as a null result when the current
    // scene is no Menu.
    EXPECT_TRUE(tree->set_current_scene(game::Menu::kId));
    frames(2);
    return dynamic_cast<game::Menu*>(tree->current_scene());
  }
  // Opens the difficulty panel with Start and lets its animation finish.
  game::game_mode* open_panel(game::Menu* m) {
    // Start toggles the panel, so call this only while the panel is closed; on an open one the
    // same click would close it.
    click(m->button("Start"));
    frames(30);
    return m->mode_panel();
  }
  bool any_slot_file() {
    // Slots are numbered from 1 to 4, so the names tried are noodle1.dat to noodle4.dat.
    for (int i = 1; i <= 4; ++i)
      if (std::filesystem::exists(dir / ("noodle" + std::to_string(i) + ".dat"))) return true;
    return false;
  }
};

TEST_F(MainMenuTest, EnteringTheMenuShowsTheVersionAndEndsTheNewGameFlag) {
  struct Case {
    const char* version_name;
    const char* shown;
  };
  // The version name is put in upper case after an underscore: 0.1.20 with "Beta" gives
  // V0.1.20_BETA. An empty name still leaves the underscore at the end.
  for (const Case& c : {Case{"dev", "V0.1.20_DEV"}, Case{"", "V0.1.20_"}, Case{"Beta", "V0.1.20_BETA"}}) {
    SCOPED_TRACE(c.shown);
    g().version = "0.1.20";
    g().version_name = c.version_name;
    // Raised again in each round, so the check below shows that this very entry into the menu
    // lowered it.
    g().is_new_game = true;
    game::Menu* m = open_menu();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name(), "Menu");
    EXPECT_EQ(m->version_label()->text(), c.shown);
    EXPECT_FALSE(g().is_new_game);
  }
}

TEST_F(MainMenuTest, EachDifficultyEnablesStartAndShowsItsDescription) {
  game::Menu* m = open_menu();
  ASSERT_NE(m, nullptr);
  game::game_mode* panel = open_panel(m);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->is_open());
  EXPECT_TRUE(panel->visible());
  EXPECT_TRUE(panel->start_button()->disabled()) << "nothing chosen on a fresh start";
  struct Case {
    const char* key;
    const char* description;
  };
  const Case cases[] = {
      {"tutorial", "How to play the game."},
      {"easy", "Customers are usually patient and can overlook up to two mistakes in their orders."},
      {"normal", "Customers are typically willing to wait, and one mistake in their order is acceptable."},
      {"hard", "Customers are in a hurry, so mistakes are not acceptable."},
  };
  // The panel stays open between rounds, so each click also has to release the choice made in the
  // round before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    click(panel->mode_button(c.key));
    EXPECT_EQ(g().difficulty, fw::Value(c.key));
    EXPECT_FALSE(panel->start_button()->disabled());
    EXPECT_EQ(panel->mode_title()->text(), "");
    EXPECT_EQ(panel->description()->text(), c.description);
    EXPECT_TRUE(panel->sfx()->is_playing());
    // Exactly one button may be down: after "easy" is clicked, the tutorial button from the first
    // round must be up again.
    for (const game::game_mode::Mode& other : game::game_mode::modes())
      EXPECT_EQ(panel->mode_button(other.key)->is_pressed(), std::string(other.key) == c.key) << other.key;
  }
}

TEST_F(MainMenuTest, StartClosesThePanelKeepingTheChoiceWhileExitClearsIt) {
  game::Menu* m = open_menu();
  game::game_mode* panel = open_panel(m);
  click(panel->mode_button("hard"));

  // This is the menu's own Start button, which closes the panel again, and not the panel's
  // start_button(), which begins a game.
  click(m->button("Start"));
  frames(30);
  EXPECT_FALSE(panel->is_open());
  EXPECT_FALSE(panel->visible()) << "hidden once its closing animation ends";
  EXPECT_EQ(g().difficulty, fw::Value("hard"));

  // Reopening shows the kept choice first: start is enabled without a new click. Only then does
  // Exit clear it, which leaves the difficulty null and start disabled.
  open_panel(m);
  EXPECT_FALSE(panel->start_button()->disabled());
  click(panel->exit_button());
  frames(30);
  EXPECT_FALSE(panel->visible());
  EXPECT_TRUE(g().difficulty.is_null());
  EXPECT_TRUE(panel->start_button()->disabled());
}

TEST_F(MainMenuTest, ADifficultyLeftFromAnEarlierPlayThroughIsStillChosen) {
  // Set before the menu opens, so the panel has to pick the choice up by itself, without a click.
  g().difficulty = "normal";
  game::Menu* m = open_menu();
  game::game_mode* panel = open_panel(m);
  EXPECT_FALSE(panel->start_button()->disabled());
  EXPECT_TRUE(panel->mode_button("normal")->is_pressed());
  // The button is down, yet the text is still the default: a mode's description appears on a
  // click, not for a choice carried over.
  EXPECT_EQ(panel->description()->text(), game::game_mode::kDefaultDescription);
}

TEST_F(MainMenuTest, TutorialStartResetsAndGoesToTheSlidesWithoutTouchingASlot) {
  game::Menu* m = open_menu();
  game::game_mode* panel = open_panel(m);
  // A count other than zero makes the reset visible. It must be 0 before the fade is waited for,
  // so the reset belongs to the press on start and not to the arrival of the slides.
  g().correct_orders = 9;
  click(panel->mode_button("tutorial"));
  click(panel->start_button());
  EXPECT_EQ(g().correct_orders, 0) << "the play-through was reset";
  // The reset that clears the order count must leave the choice just made in place.
  EXPECT_EQ(g().difficulty, fw::Value("tutorial"));
  until_faded_in();
  EXPECT_EQ(screen(), game::Globals::path_tutorial);
  EXPECT_FALSE(any_slot_file());
}

TEST_F(MainMenuTest, ANewGameOpensTheSlotsWithoutDeleteButtonsAndASlotLeadsToTheOffer) {
  game::Menu* m = open_menu();
  game::game_mode* panel = open_panel(m);
  click(panel->mode_button("easy"));
  click(panel->start_button());
  frames(30);
  game::LoadMenu* slots = panel->load_menu();
  ASSERT_NE(slots, nullptr);
  EXPECT_TRUE(slots->showing);
  // The same kind of list serves loading and saving. Here it is in save mode for a new game, while
  // Load Game opens it with save_mode false.
  EXPECT_TRUE(slots->save_mode);
  EXPECT_TRUE(slots->new_mode);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(slots->entry(i)->trash()->visible()) << i;
  // Opening the list writes nothing yet; the file appears only once a slot is clicked, and before
  // the fade to the offer has run.
  EXPECT_FALSE(any_slot_file());

  click(slots->entry(2));
  EXPECT_TRUE(std::filesystem::exists(dir / "noodle2.dat"));
  until_faded_in();
  EXPECT_EQ(screen(), game::tutorial_option::kId);
  EXPECT_EQ(g().difficulty, fw::Value("easy"));
}

TEST_F(MainMenuTest, TheOtherButtonsOpenTheirPanelsAndScreens) {
  game::Menu* m = open_menu();
  ASSERT_NE(m, nullptr);
  click(m->button("LoadGame"));
  ASSERT_NE(m->load_menu(), nullptr);
  EXPECT_TRUE(m->load_menu()->showing);
  EXPECT_FALSE(m->load_menu()->save_mode);
  EXPECT_TRUE(game::sound().click()->is_playing());
  key(fw::keys::Escape);
  frames(30);
  EXPECT_FALSE(m->load_menu()->showing);

  click(m->button("Settings"));
  ASSERT_NE(m->settings(), nullptr);
  EXPECT_TRUE(m->settings()->showing);
  key(fw::keys::Escape);
  frames(30);
  EXPECT_FALSE(m->settings()->showing);

  // Quit only raises a signal, which is counted here, so the menu is still there for the next
  // click.
  int quits = 0;
  g().quit_requested.connect([&quits] { ++quits; });
  click(m->button("QuitGame"));
  EXPECT_EQ(quits, 1);

  // Achievements comes last because it leaves the menu, and m points into that screen.
  click(m->button("Achievements"));
  until_faded_in();
  EXPECT_EQ(screen(), game::Menu::kAchievementsId);
}

TEST_F(MainMenuTest, AnotherPanelClosesTheDifficultyPanelKeepingTheChoice) {
  game::Menu* m = open_menu();
  ASSERT_NE(m, nullptr);
  for (const char* other : {"LoadGame", "Settings"}) {
    SCOPED_TRACE(other);
    game::game_mode* panel = open_panel(m);
    click(panel->mode_button("easy"));
    click(m->button(other));
    frames(30);
    // The two panels never lie over each other: the one just opened is the one in view.
    EXPECT_FALSE(panel->is_open());
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(g().difficulty, fw::Value("easy"));
    // Each button has its own panel, so the check has to ask the one that was just opened.
    const bool shown = std::string(other) == "LoadGame" ? m->load_menu()->showing : m->settings()->showing;
    EXPECT_TRUE(shown);
    // Closes the second panel again, so the next round can reach Start and open the difficulty
    // panel from a clear menu.
    key(fw::keys::Escape);
    frames(30);
  }
}

TEST_F(MainMenuTest, PointingAtStartPlaysTheHoverSound) {
  game::Menu* m = open_menu();
  ASSERT_NE(m, nullptr);
  // Silence beforehand shows that the sound comes from the pointer move below, which presses
  // nothing.
  EXPECT_FALSE(m->hover_sound()->is_playing());
  move(centre(m->button("Start")));
  EXPECT_TRUE(m->hover_sound()->is_playing());
}

TEST_F(MainMenuTest, TheWalkthroughOfferLeadsToTheShopOrTheWalkthrough) {
  struct Case {
    bool yes;
    const char* screen;
    bool walkthrough;
  };
  for (const Case& c : {Case{false, game::Globals::path_main_game, false},
                        Case{true, game::Globals::path_walkthrough, true}}) {
    SCOPED_TRACE(c.screen);
    // Cleared for each round, so the value after the click is the work of this answer alone: No
    // leaves it false, Yes sets it.
    g().walkthrough_mode = false;
    // The offer is opened directly, without starting a new game and picking a slot first.
    ASSERT_TRUE(tree->set_current_scene(game::tutorial_option::kId));
    frames(30);
    auto* offer = dynamic_cast<game::tutorial_option*>(tree->current_scene());
    ASSERT_NE(offer, nullptr);
    game::Prompt* p = offer->prompt();
    ASSERT_TRUE(p->showing);
    // The offer holds the game paused while it waits for an answer; the last check of the round
    // shows that the pause does not follow the player to the next screen.
    EXPECT_TRUE(tree->paused());
    EXPECT_EQ(p->code, fw::Value("tutorial"));
    EXPECT_EQ(p->find_as<fw::Label>("Root/Panel/Title")->text(), "In Game Tutorial");
    EXPECT_EQ(p->find_as<fw::Label>("Root/Panel/Content")->text(), "Do you want to play in game tutorial?");
    EXPECT_EQ(p->find_as<fw::Label>("Root/Panel/Confirm/Label")->text(), "Yes");
    EXPECT_EQ(p->find_as<fw::Label>("Root/Panel/Decline/Label2")->text(), "No");
    click(p->find_as<fw::Control>(c.yes ? "Root/Panel/Confirm" : "Root/Panel/Decline"));
    EXPECT_EQ(g().walkthrough_mode, c.walkthrough);
    until_faded_in();
    EXPECT_EQ(screen(), c.screen);
    EXPECT_FALSE(tree->paused());
  }
}

}  // namespace
}  // namespace gametest

// One evening of the game played only through synthetic pointer and key input, from the boot
// screen to quitting: a new game, an order served and judged, saving, loading, the way back to
// the menu and deleting a save. The files in the data folder and the trash are checked at every
// step, as a player would find them.
#include <filesystem>
#include <set>
#include <string>

#include "MenusFixture.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/Label.h"
#include "game/Menu.h"
#include "game/SpeechBox.h"
#include "game/TableContent/Pot.h"
#include "game/TableContent/ServingArea.h"
#include "game/decision_boxes/DecisionBox.h"
#include "game/game_mode.h"
#include "game/intro/Disclaimer.h"
#include "game/tutorial_option.h"
#include "game/ui/Confirmation.h"
#include "game/ui/LoadMenu.h"
#include "game/ui/MenuFixture.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/Prompt.h"
#include "game/ui/SaveEntry.h"

namespace fs = std::filesystem;
using fw::Value;

namespace gametest {
namespace {

class EndToEndTest : public MenusTest {
 protected:
  void SetUp() override {
    trash_home();
    MenusTest::SetUp();
    std::error_code ec;
    fs::remove_all(trash_home() / ".local/share/Trash", ec);
  }

  // The record files in the data folder, by name.
  std::set<std::string> records() {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".dat") out.insert(e.path().filename().string());
    return out;
  }
  Value slot(int n) { return sv().load_database("noodle" + std::to_string(n)).value_or(Value()); }

  template <typename F>
  bool wait_for(F done, double limit) {
    for (int i = 0; i < limit * 60 && !done(); ++i) frames(1);
    return done();
  }
  fw::Control* shop(const std::string& path) { return tree->current_scene()->find_as<fw::Control>(path); }
  game::PauseMenu* pause() { return tree->current_scene()->find_as<game::PauseMenu>("PauseMenu"); }
  void pause_and_press(const char* button) {
    click(pause()->button("Hud/PauseBtn"));
    frames(30);
    ASSERT_TRUE(pause()->showing);
    click(pause()->button(button));
    frames(30);
  }
};

TEST_F(EndToEndTest, FromBootToQuitThroughANewGameAnOrderSavesLoadsAndADeletedSlot) {
  // Boot: the settings and the endings record are written on the first start, nothing else.
  ASSERT_TRUE(tree->set_current_scene(game::Intro::kId));
  frames(1);
  EXPECT_EQ(records(), (std::set<std::string>{"config.dat", "progress.dat"}));
  auto* note = dynamic_cast<game::Disclaimer*>(tree->current_scene());
  ASSERT_NE(note, nullptr);
  key(fw::keys::Return);  // NEXT shows the whole note
  EXPECT_FALSE(note->anim()->is_playing());
  click(note->continue_button());
  EXPECT_EQ(screen(), game::Disclaimer::kId) << "the menu comes in behind the fade";
  until_faded_in();
  ASSERT_EQ(screen(), game::Menu::kId);

  // A new game on "normal" in slot 3.
  auto* menu = dynamic_cast<game::Menu*>(tree->current_scene());
  click(menu->button("Start"));
  frames(30);
  game::game_mode* modes = menu->mode_panel();
  click(modes->mode_button("normal"));
  click(modes->start_button());
  frames(30);
  click(modes->load_menu()->entry(3));
  EXPECT_EQ(records(), (std::set<std::string>{"config.dat", "progress.dat", "noodle3.dat"}));
  EXPECT_EQ(slot(3)["difficulty"], Value("normal"));
  EXPECT_EQ(slot(3)["order_accuracy"], Value(0));
  until_faded_in();
  ASSERT_EQ(screen(), game::tutorial_option::kId);

  // No walkthrough: straight to the shop.
  frames(30);
  game::Prompt* offer = dynamic_cast<game::tutorial_option*>(tree->current_scene())->prompt();
  click(offer->find_as<fw::Control>("Root/Panel/Decline"));
  until_faded_in();
  ASSERT_EQ(screen(), game::Globals::path_main_game);
  EXPECT_FALSE(g().walkthrough_mode);

  // The customer walks in and orders; a noodle is cooked, put in the bowl and served.
  auto* speech = tree->current_scene()->find_as<game::SpeechBox>("SpeechBox");
  ASSERT_NE(speech, nullptr);
  ASSERT_TRUE(wait_for([&] { return speech->visible(); }, 6.0));
  seconds(0.5);
  click(speech->skip_button());
  ASSERT_TRUE(wait_for([&] { return tree->first_tagged("bowl_order") != nullptr; }, 4.0));
  seconds(0.5);
  auto* pot = tree->current_scene()->find_as<game::Pot>("TableContent/Body/NoodleArea/CookingArea/Pot");
  fw::Control* noodle = shop("TableContent/Body/NoodleArea/CookingArea/NoodleContainer/Noodle_1");
  ASSERT_TRUE(pot && noodle);
  drag(centre(noodle), centre(pot));
  ASSERT_TRUE(wait_for([&] { return pot->serve_button()->is_visible_in_tree(); }, 6.0));
  click(pot->serve_button());
  auto* serving = tree->current_scene()->find_as<game::ServingArea>("TableContent/Body/ServingArea");
  click(serving->serve_button());
  // Judged, and saved into the slot of this play-through.
  ASSERT_TRUE(wait_for([&] { return slot(3)["order_accuracy"].is_real(); }, 2.0))
      << "the judged order is saved at once";
  EXPECT_EQ(slot(3)["difficulty"], Value("normal"));
  const Value autosave = slot(3);

  // Pause and save into the empty slot 1: written at once, the same play-through.
  ASSERT_NO_FATAL_FAILURE(pause_and_press("Root/Main/Save"));
  game::LoadMenu* slots = pause()->load_menu();
  ASSERT_TRUE(slots->showing);
  EXPECT_TRUE(slots->save_mode);
  click(slots->entry(1));
  EXPECT_EQ(records(), (std::set<std::string>{"config.dat", "progress.dat", "noodle1.dat", "noodle3.dat"}));
  EXPECT_EQ(slot(1)["order_accuracy"], autosave["order_accuracy"]);
  EXPECT_EQ(slot(1)["mood"], autosave["mood"]);
  EXPECT_EQ(slot(3), autosave) << "saving elsewhere leaves the autosave alone";
  key(fw::keys::Escape);
  frames(30);

  // Load slot 3 from the pause menu: the shop is built again from it.
  ASSERT_NO_FATAL_FAILURE(pause_and_press("Root/Main/Load"));
  click(pause()->load_menu()->entry(3));
  frames(2);
  ASSERT_EQ(screen(), game::Globals::path_main_game);
  EXPECT_EQ(sv().save_name, "noodle3");
  EXPECT_EQ(Value(g().mood()), autosave["mood"]);
  seconds(1.0);

  // Back to the menu through the decision box.
  ASSERT_NO_FATAL_FAILURE(pause_and_press("Root/Main/Menu"));
  ASSERT_TRUE(pause()->decision_box()->showing());
  click(pause()->decision_box()->yes_button());
  until_faded_in();
  ASSERT_EQ(screen(), game::Menu::kId);
  EXPECT_FALSE(tree->paused());

  // Load Game lists both saves by their titles.
  menu = dynamic_cast<game::Menu*>(tree->current_scene());
  click(menu->button("LoadGame"));
  frames(30);
  game::LoadMenu* list = menu->load_menu();
  ASSERT_TRUE(list->showing);
  for (int i = 1; i <= 4; ++i) {
    const std::string title = list->entry(i)->label()->text();
    if (i == 1 || i == 3)
      EXPECT_EQ(title.rfind(std::to_string(i) + " - NORMAL ", 0), 0u) << title;
    else
      EXPECT_EQ(title, "NO DATA") << i;
  }

  // Delete slot 1: after the confirmation its file is in the trash, not gone.
  click(list->entry(1)->trash());
  frames(30);
  ASSERT_TRUE(list->cshowing);
  click(list->confirmation()->yes());
  frames(30);
  EXPECT_EQ(records(), (std::set<std::string>{"config.dat", "progress.dat", "noodle3.dat"}));
  EXPECT_TRUE(fs::exists(trash_files() / "noodle1.dat"));
  EXPECT_EQ(list->entry(1)->label()->text(), "NO DATA");
  EXPECT_EQ(slot(3), autosave);

  // Quit: the program is asked to end, and nothing more is written.
  key(fw::keys::Escape);
  frames(30);
  int quits = 0;
  g().quit_requested.connect([&quits] { ++quits; });
  click(menu->button("QuitGame"));
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(records(), (std::set<std::string>{"config.dat", "progress.dat", "noodle3.dat"}));
}

}  // namespace
}  // namespace gametest

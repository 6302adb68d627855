#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "framework/core/Log.h"
#include "game/TrackedRef.h"
#include "game/debug/Debug.h"
#include "game/ui/Confirmation.h"
#include "framework/ui/TextureRect.h"
#include "game/ui/NotifUI.h"
#include "game/ui/Notification.h"
#include "game/ui/Prompt.h"
#include "game/ui/MenuFixture.h"

namespace gametest {
namespace {

using fw::Value;

class SlotsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    sv().today = [] {
      std::tm t{};
      t.tm_mon = 6;  // July
      t.tm_mday = 3;
      return t;
    };
  }
  // Opens the main menu's panel in the given modes.
  game::LoadMenu* open(bool save_mode, bool new_mode) {
    EXPECT_TRUE(tree->set_current_scene("game/Menu"));
    frames(1);
    game::LoadMenu* m = panel();
    m->save_mode = save_mode;
    m->new_mode = new_mode;
    m->show_panel(true);
    frames(30);
    return m;
  }
  game::Prompt* prompt(game::LoadMenu* m) { return m->overwrite_prompt(); }
  fw::Button* prompt_button(game::LoadMenu* m, const char* name) {
    return prompt(m)->find_as<fw::Button>(std::string("Root/Panel/") + name);
  }
};

TEST_F(SlotsTest, ListsTheSlotsWithTheirTitlesAndOnlyUsedSlotsCanBeDeleted) {
  write_slot(2, "hard", 14);
  // A damaged slot file is kept aside when it is read, and its entry says so.
  std::ofstream(dir / "noodle4.dat") << "{ not a record";
  game::LoadMenu* m = open(false, false);
  EXPECT_EQ(titles(m), (std::vector<std::string>{"NO DATA", "2 - HARD JUL-3", "NO DATA", "NO DATA"}));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(m->entry(i)->trash()->disabled(), i != 2) << i;
    EXPECT_TRUE(m->entry(i)->trash()->visible()) << i;
  }
  EXPECT_TRUE(m->entry(2)->details()->visible());
  EXPECT_NE(m->entry(2)->details()->text().find("14 satisfied orders"), std::string::npos);
  EXPECT_NE(m->entry(2)->details()->text().find("Saved "), std::string::npos);
  EXPECT_FALSE(m->entry(1)->details()->visible());
  EXPECT_FALSE(m->entry(1)->note()->visible());
  ASSERT_TRUE(m->entry(4)->note()->visible());
  EXPECT_EQ(m->entry(4)->note()->text(), "damaged file kept as noodle4.dat.corrupt");
  EXPECT_EQ(m->find_as<fw::TextureRect>("SavesPanel/Title")->texture(), game::LoadMenu::kLoadTitle);

  // The difficulty panel's copy starts new games: no delete buttons at all.
  m->show_panel(false);
  frames(30);
  m->save_mode = m->new_mode = true;
  m->show_panel(true);
  frames(2);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(m->entry(i)->trash()->visible()) << i;
  EXPECT_EQ(m->find_as<fw::TextureRect>("SavesPanel/Title")->texture(), game::LoadMenu::kSaveTitle);
}

TEST_F(SlotsTest, ANewGameInAnEmptySlotIsWrittenAtOnceAndLeadsToTheTutorialOffer) {
  g().difficulty = "normal";
  // Left over from the play-through before (back on the menu, nothing else of it remains).
  g().order_accuracy = 67.0;
  game::LoadMenu* m = open(true, true);
  game::harness::SignalRecorder saved(m->saved);
  click(m->entry(3));  // the menu is replaced at the end of that frame
  EXPECT_EQ(saved.count(), 1u);
  EXPECT_TRUE(slot_file(3));
  EXPECT_EQ((*sv().load_database("noodle3"))["savetitle"], Value("NORMAL JUL-3"));
  // A new play-through starts with no judged orders, in the slot and on the readout.
  EXPECT_EQ((*sv().load_database("noodle3"))["order_accuracy"], Value(0));
  EXPECT_EQ(g().order_accuracy, Value(0));
  EXPECT_EQ(sv().save_name, "noodle3");
  seconds(0.7);  // the screen changes behind the fade
  EXPECT_EQ(tree->current_scene_id(), "game/tutorial_option");
}

TEST_F(SlotsTest, WritingOverAnotherPlayThroughAsksFirstAndTrashesTheOldFile) {
  struct Case {
    const char* what;
    bool new_mode;
    int current_slot;
    int target;
    bool asked;
  };
  const Case cases[] = {
      {"new game over a save", true, 1, 2, true},
      {"new game over the current slot's save", true, 2, 2, true},
      {"save over another slot's save", false, 1, 2, true},
      {"save over the current slot", false, 2, 2, false},
      {"save into an empty slot", false, 1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool confirm : {false, true}) {
      std::filesystem::remove(dir / "noodle3.dat");
      write_slot(2, "hard", 20);
      g().difficulty = "easy";
      g().correct_orders = 0;
      sv().save_name = "noodle" + std::to_string(c.current_slot);
      const std::vector<std::string> trash_before = trashed();
      game::LoadMenu* m = open(true, c.new_mode);
      const bool leaves = c.new_mode;  // a new game moves on to the tutorial offer
      click(m->entry(c.target));
      if (!leaves || c.asked) {
        EXPECT_EQ(prompt(m)->showing, c.asked);
      }
      if (c.asked) {
        EXPECT_EQ(prompt(m)->find_as<fw::Label>("Root/Panel/Content")->text().substr(0, 25),
                  "Overwrite 2 - HARD JUL-3?");
        EXPECT_TRUE(tree->paused());
        frames(20);
        click(prompt_button(m, confirm ? "Confirm" : "Decline"));
        EXPECT_FALSE(tree->paused());
      }
      const bool written = !c.asked || confirm;
      const auto record = sv().load_database("noodle" + std::to_string(c.target));
      ASSERT_TRUE(record.has_value());
      EXPECT_EQ((*record)["difficulty"], Value(written ? "easy" : (c.target == 2 ? "hard" : "easy")));
      // The replaced play-through went to the trash first, and only when one was replaced.
      EXPECT_EQ(trashed().size(), trash_before.size() + (c.asked && confirm ? 1 : 0));
      if (tree->current_scene_id() == "game/Menu" && panel()->showing) panel()->show_panel(false);
      frames(30);
    }
  }
}

TEST_F(SlotsTest, ALoadThatFailsSaysSoAndKeepsThePanelAndTheCurrentSlot) {
  fw::log::Capture log;
  g().developer_version = true;  // the line reaches the debug log too
  sv().save_name = "noodle2";
  game::LoadMenu* m = open(false, false);
  click(m->entry(1));
  EXPECT_TRUE(log.contains("Save failed to load."));
  EXPECT_EQ(game::debug().log(), "Save failed to load.\n");
  EXPECT_TRUE(m->showing);
  EXPECT_EQ(sv().save_name, "noodle2");
  EXPECT_EQ(tree->current_scene_id(), "game/Menu");
  EXPECT_FALSE(g().toast->notifying) << "an empty slot needs no word";

  // A slot whose record is readable but incomplete: refused as well, and the player is told.
  std::ofstream(dir / "noodle3.dat") << R"({"savetitle":"3 - HARD JAN-4"})";
  m->show_panel(true);
  frames(30);
  click(m->entry(3));
  EXPECT_TRUE(m->showing);
  EXPECT_EQ(sv().save_name, "noodle2");
  EXPECT_TRUE(g().toast->notifying);
  EXPECT_NE(g().toast->card()->content()->text().find("could not be loaded"), std::string::npos);
}

TEST_F(SlotsTest, ALoadFromTheMenuAfterANewGameInThisRunOpensTheShop) {
  // A new game earlier in the run left is_new_game set; loading an old slot is no new game.
  write_slot(1, "normal", 5);
  g().is_new_game = true;
  fw::log::Capture log;
  game::LoadMenu* m = open(false, false);
  const game::TrackedRef<game::LoadMenu> panel(m);
  game::harness::SignalRecorder saved(m->saved);
  click(m->entry(1));
  EXPECT_TRUE(log.contains("Save successfully loaded."));
  EXPECT_EQ(saved.count(), 1u);
  // The panel is closed, unless it is already gone with the menu screen it was on.
  EXPECT_TRUE(!panel || !panel->showing);
  EXPECT_EQ(sv().save_name, "noodle1");
  EXPECT_EQ(g().correct_orders, 5);
  EXPECT_EQ(g().next_scene, Value(game::Globals::path_main_game));
}

TEST_F(SlotsTest, DeletingASlotMovesItsFileToTheTrashAfterTheConfirmation) {
  write_slot(1, "easy");
  game::LoadMenu* m = open(false, false);
  game::Confirmation* confirm = m->confirmation();

  click(m->entry(1)->trash());
  EXPECT_TRUE(m->cshowing);
  EXPECT_EQ(m->active_save_node.get(), m->entry(1));
  frames(20);
  click(confirm->no());  // No keeps it
  EXPECT_FALSE(m->cshowing);
  EXPECT_EQ(m->active_save_node.get(), nullptr);
  EXPECT_TRUE(slot_file(1));

  fw::log::Capture log;
  frames(20);
  click(m->entry(1)->trash());
  frames(20);
  click(confirm->yes());
  EXPECT_FALSE(slot_file(1));
  EXPECT_EQ(trashed(), (std::vector<std::string>{"noodle1.dat"}));
  EXPECT_EQ(titles(m)[0], "NO DATA");
  EXPECT_TRUE(m->entry(1)->trash()->disabled());
  EXPECT_TRUE(log.contains("noodle1 successfully deleted."));
  EXPECT_FALSE(m->cshowing);
  EXPECT_EQ(sv().save_name, "noodle1");  // the next automatic save writes it again
}

TEST_F(SlotsTest, AFailedSaveKeepsTheFlowButTellsThePlayer) {
  write_slot(1, "normal", 3);
  // The record cannot be written: a key kept from an older record holds what no file can store.
  sv().data["kept"] = std::numeric_limits<double>::infinity();
  g().correct_orders = 9;
  sv().save_name = "noodle1";
  game::LoadMenu* m = open(true, false);
  game::harness::SignalRecorder saved(m->saved);
  click(m->entry(1));
  EXPECT_EQ(saved.count(), 1u);  // the panel goes on as after any save
  EXPECT_EQ((*sv().load_database("noodle1"))["correct_orders"], Value(3));
  EXPECT_TRUE(g().toast->notifying);
  EXPECT_NE(g().toast->card()->content()->text().find("could not be saved"), std::string::npos);
}

}  // namespace
}  // namespace gametest

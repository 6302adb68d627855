// The story screen as a player meets it: naming the owner, reading with the pointer and the
// keys, choosing, the backlog, skipping and auto-advance, continuing between runs, and an
// ending reported to the progress record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/io/Records.h"
#include "framework/io/Resources.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "framework/ui/RichTextLabel.h"
#include "framework/ui/TextEdit.h"
#include "game/Menu.h"
#include "game/SceneTransition.h"
#include "game/engine/Choice.h"
#include "game/engine/ContentManager.h"
#include "game/engine/ContentParser.h"
#include "game/engine/HUD.h"
#include "game/engine/Story1.h"
#include "game/engine/StoryManager.h"
#include "game/engine/StoryReader.h"
#include "game/engine/StoryScreen.h"
#include "game/ui/NotifUI.h"
#include "game/ui/Notification.h"
#include "game/shop/ShopFixture.h"

namespace {

using game::StoryScreen;

// Drives the whole screen with real input events, on top of the tree, save data and click helpers
// of ShopTest. The helpers build on each other: open() finds the screen, name_owner() gets past
// the first panel, read_on() reads one scene and play_route() goes through several.
class StoryScreenTest : public gametest::ShopTest {
 protected:
  // A fatal check in a helper leaves only the helper, not the test that called it.
  void open() {
    ASSERT_TRUE(tree->set_current_scene(StoryScreen::kId));
    frames(2);
    screen = dynamic_cast<StoryScreen*>(tree->current_scene());
    ASSERT_NE(screen, nullptr);
  }
  game::StoryManager* sm() { return screen->manager(); }
  game::HUD* hud() { return sm()->hud(); }
  const std::string& shown() { return hud()->dialogue()->text(); }
  // The full key with its variant, such as "market||v1".
  std::string entry() { return sm()->reader()->init_key; }

  void key(int code) {
    tree->push_input(fw::InputEvent::key_event(code, true));
    // The release is sent as well, so that the next call counts as a new press and not as a key
    // still held.
    tree->push_input(fw::InputEvent::key_event(code, false));
    frames(1);
  }
  void type(const std::string& text) {
    tree->push_input(fw::InputEvent::text_input(text));
    frames(1);
  }
  void wheel(bool up) {
    const auto b = up ? fw::MouseButton::WheelUp : fw::MouseButton::WheelDown;
    tree->push_input(fw::InputEvent::mouse_button({960, 500}, true, b));
    tree->push_input(fw::InputEvent::mouse_button({960, 500}, false, b));
    frames(1);
  }
  fw::Button* button(const std::string& path) {
    auto* b = screen->find_as<fw::Button>(path);
    EXPECT_NE(b, nullptr) << path;
    return b;
  }
  // Hidden buttons are left out, so a position in this list plus one is the number key that takes
  // the choice.
  std::vector<game::Choice*> offered() {
    std::vector<game::Choice*> out;
    for (game::Choice* c : hud()->choice_buttons())
      if (c->visible()) out.push_back(c);
    return out;
  }
  // Names the owner through the name panel, as typed.
  void name_owner(const std::string& typed) {
    // Typing goes to the name panel, so this works only on a visit that asks for a name.
    ASSERT_TRUE(screen->naming());
    type(typed);
    click(button("NamePanel/Card/OK"));
    frames(1);
  }
  // Space until the choices show or the screen leaves the scene; at most `presses`.
  void read_on(int presses = 40) {
    // Remembering the entry makes the loop stop once a scene has led into the next, so that one
    // call never reads two scenes.
    const std::string at = entry();
    for (int i = 0; i < presses && !hud()->choices_showing && entry() == at && screen->reading(); ++i)
      key(fw::keys::Space);
  }
  // Reads every scene and takes, with the number keys, the choice into the next scene of
  // `route`, until the last one (an ending) is reached.
  void play_route(const std::vector<std::string>& route) {
    // Each target is the outcome of a choice in the scene being read, so the route leaves out the
    // opening scene and may finish with an ending.
    for (const std::string& target : route) {
      read_on();
      ASSERT_TRUE(hud()->choices_showing) << "no choices in " << entry();
      const auto choices = offered();
      int number = 0;
      for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i]->outcome == target) number = static_cast<int>(i) + 1;
      ASSERT_GT(number, 0) << "no choice of " << entry() << " leads to " << target;
      // The character codes of the digits are consecutive, so '0' + 2 is the key 2. This holds for
      // up to nine choices.
      key('0' + number);
      // The response line, then the NEXT that ends the scene.
      for (int i = 0; i < 4 && !hud()->choices_showing && screen->reading() &&
                      sm()->pending_outcome == target && (sm()->response_index() >= 0);
           ++i)
        key(fw::keys::Space);
      // Gives the next scene time to start before the loop looks at its entry.
      frames(2);
    }
  }
  // Runs frames until the change of screen has brought up `id` and the fade has lifted (at
  // most two seconds).
  void until_screen(const std::string& id) {
    // Waiting for the fade as well as the screen matters, because the new screen is current before
    // the transition has finished.
    for (int i = 0; i < 120 && (tree->current_scene_id() != id || g().transition()->anim()->is_playing());
         ++i)
      frames(1);
    ASSERT_EQ(tree->current_scene_id(), id);
  }
  // The HUD's Menu button, and the fade to the main menu.
  void leave_for_menu() {
    click(button("StoryManager/HUD/Menu"));
    until_screen(game::Globals::path_menu);
  }
  // Leaves for the menu, comes back and begins the story again.
  void back_to_start() {
    leave_for_menu();
    open();
    // The start panel appears only when a place in the story has been saved, which the visit just
    // left has done.
    ASSERT_TRUE(screen->choosing_start());
    click(button("StartPanel/Card/StartOver"));
    frames(1);
  }
  // Reads what was really saved, not the copy the screen holds. Missing data comes back as a null
  // value.
  fw::Value stored(const char* name) { return sv().load_database(name).value_or(fw::Value()); }

  // Belongs to the tree and is good only while the screen is current; open() sets it anew after
  // each visit to the menu.
  StoryScreen* screen = nullptr;
};

TEST_F(StoryScreenTest, TheFirstVisitNamesTheOwnerWhoseNameFillsTheStoryAndIsKeptApart) {
  open();
  EXPECT_FALSE(hud()->visible()) << "nothing is read before the owner has a name";
  EXPECT_TRUE(button("NamePanel/Card/OK")->disabled());
  // The spaces around it and the characters [, ], | and % are removed, while the letter inside the
  // brackets stays, which gives "Hairu".
  name_owner("  Ha[i]ru|%  ");
  EXPECT_FALSE(screen->naming());
  EXPECT_TRUE(screen->reading());
  EXPECT_EQ(screen->record()["owner"].as_text(), "Hairu");
  key(fw::keys::Space);  // the line whole
  EXPECT_EQ(shown().find("%%OWNER%%"), std::string::npos);
  // Both openings name the owner in one of their first lines.
  std::string lines = shown();
  // Every second press completes a line and the others step on, so six presses reach three lines
  // past the first.
  for (int i = 0; i < 6; ++i) {
    key(fw::keys::Space);
    lines += shown();
  }
  EXPECT_NE(lines.find("Hairu"), std::string::npos) << lines;
  EXPECT_EQ(stored(StoryScreen::kRecord)["owner"].as_text(), "Hairu");
  const fw::Value config = stored(game::Globals::config);
  ASSERT_TRUE(config.is_table());
  std::vector<std::string> keys;
  for (const auto& [k, _] : config.as_table()) keys.push_back(k);
  // The settings file must keep exactly these keys: the owner's name belongs to the story's own
  // record.
  EXPECT_EQ(keys, (std::vector<std::string>{"text_speed", "full_screen", "audio_data", "patreon_popup"}));
}

// Markup characters are removed, runs of white space become one space, and control characters and
// invalid UTF-8 bytes are dropped. The limit is 16 characters, not bytes, so sixteen two-byte
// letters are kept. The ends are trimmed after the cut as well: "fifteen-chars-x y" is cut just
// after its space, and the space then goes too.
TEST(StoryScreenName, IsCleanedOfWhatTheLinesWouldReadAsMarkup) {
  const struct {
    // The case with invalid bytes is split into two literals, because a hex escape would otherwise
    // take in the "b" that follows as another digit.
    const char* typed;
    const char* kept;
  } cases[] = {
      {"Haru", "Haru"},
      {"  Haru  ", "Haru"},
      {"Mi   Sun", "Mi Sun"},
      {"[b]Bold[/b]", "bBold/b"},
      {"a||b", "ab"},
      {"%%OWNER%%", "OWNER"},
      {"Tab\tbed\n", "Tab bed"},
      {"\x01\x7f", ""},
      {"   ", ""},
      {"Zoë Ōkawa", "Zoë Ōkawa"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
      {"ééééééééééééééééééé", "éééééééééééééééé"},
      {"bad\xff\xfe"
       "byte",
       "badbyte"},
      {"fifteen-chars-x y", "fifteen-chars-x"},
  };
  for (const auto& c : cases) EXPECT_EQ(StoryScreen::clean_name(c.typed), c.kept) << c.typed;
}

TEST_F(StoryScreenTest, KeysStepTheLinesAndNumberKeysTakeTheChoices) {
  open();
  name_owner("Haru");
  const std::string first = entry();
  EXPECT_TRUE(first.starts_with("prologue||"));
  EXPECT_TRUE(sm()->parser()->playing);
  key(fw::keys::Space);
  EXPECT_FALSE(sm()->parser()->playing) << "Space shows the line being typed whole";
  // Completing the line does not move the index.
  EXPECT_EQ(sm()->manager()->idx, 0);
  const struct {
    int code;
    int idx;
  } steps[] = {{fw::keys::Return, 1}, {fw::keys::Return, 1}, {fw::keys::Right, 2}, {fw::keys::Right, 2},
               {fw::keys::Left, 1},   {fw::keys::Left, 1},   {fw::keys::Left, 0}};
  for (const auto& s : steps) {
    key(s.code);
    EXPECT_EQ(sm()->manager()->idx, s.idx) << s.code;
  }
  read_on();
  ASSERT_TRUE(hud()->choices_showing);
  const auto choices = offered();
  // The test takes the second choice, so the opening must offer at least two, whichever variant
  // was drawn.
  ASSERT_GE(choices.size(), 2u);
  EXPECT_EQ(choices[1]->find_as<fw::Label>("Key")->text(), "2");
  key('9');
  EXPECT_TRUE(hud()->choices_showing) << "a number with no choice does nothing";
  key(fw::keys::Space);
  EXPECT_TRUE(hud()->choices_showing) << "Space does not pass over the choices";
  // Copied before the key is pressed, since the buttons are filled again for later scenes.
  const std::string target = choices[1]->outcome;
  key('2');
  EXPECT_FALSE(hud()->choices_showing);
  // The outcome waits here while the response is read; the scene changes only afterwards.
  EXPECT_EQ(sm()->pending_outcome.as_text(), target);
  read_on();
  frames(2);
  EXPECT_EQ(entry(), target + "||v1");
  EXPECT_EQ(screen->record()["scene"].as_text(), target);
  key(fw::keys::Escape);  // backs out to the menu, keeping the place
  until_screen(game::Globals::path_menu);
  // Read from the save data, so this shows that leaving with Escape has stored the place.
  EXPECT_EQ(stored("story")["scene"].as_text(), target);
}

TEST_F(StoryScreenTest, APressOnTheSceneStepsAsNextDoesAndTheButtonsWork) {
  open();
  name_owner("Haru");
  // A point on the scene away from the buttons, pressed during the first reveal, so it completes
  // the line instead of stepping.
  click(fw::Vec2(960, 300));
  EXPECT_FALSE(sm()->parser()->playing);
  click(hud()->next_button());
  EXPECT_EQ(sm()->manager()->idx, 1);
  EXPECT_TRUE(sm()->parser()->playing);
  click(hud()->prev_button());
  EXPECT_EQ(sm()->manager()->idx, 1) << "the first PREV shows the line whole";
  click(hud()->prev_button());
  EXPECT_EQ(sm()->manager()->idx, 0);
  click(fw::Vec2(900, 820));  // on the dialogue text
  EXPECT_FALSE(sm()->parser()->playing);
  click(fw::Vec2(900, 820));
  EXPECT_EQ(sm()->manager()->idx, 1);
}

// The backlog is shown in pages of kBacklogPage lines, and backlog_top is the index of the first
// line on view. The wheel moves it by one line and the Up button by a whole page.
TEST_F(StoryScreenTest, TheBacklogListsTheLinesReadAndScrollsWithTheWheelAndButtons) {
  open();
  name_owner("Haru");
  wheel(true);
  EXPECT_TRUE(screen->backlog_open()) << "the wheel turned up opens it";
  // The line still being revealed is already logged.
  EXPECT_EQ(screen->backlog_size(), 1);
  wheel(false);
  EXPECT_FALSE(screen->backlog_open()) << "turned down past the newest line it closes";
  play_route({"market"});
  read_on();
  const int size = screen->backlog_size();
  // The opening (at least 4 lines), the choice, its response and the market's lines.
  EXPECT_GE(size, 4 + 2 + 3);
  // The newest entry is the text now on the label.
  const std::string last = screen->record()["backlog"].as_list().back().as_text();
  EXPECT_EQ(last, shown());
  EXPECT_NE(screen->record()["backlog"].debug_string().find("Haru"), std::string::npos) << "names filled in";

  click(button("StoryManager/HUD/Log"));
  ASSERT_TRUE(screen->backlog_open());
  EXPECT_EQ(screen->backlog_top(), size - StoryScreen::kBacklogPage) << "it opens on the newest lines";
  // Row6 is the bottom row when the backlog opens, so it holds the newest line.
  EXPECT_EQ(screen->find_as<fw::RichTextLabel>("Backlog/Card/Row6")->text(), last);
  wheel(true);
  EXPECT_EQ(screen->backlog_top(), size - StoryScreen::kBacklogPage - 1);
  click(button("Backlog/Card/Up"));
  // One line by the wheel and one page by the button put the top at size - 2 * kBacklogPage - 1,
  // or at 0 when the log is shorter than that.
  EXPECT_EQ(screen->backlog_top(), std::max(0, size - 2 * StoryScreen::kBacklogPage - 1));
  for (int i = 0; i < 40; ++i) wheel(true);
  EXPECT_EQ(screen->backlog_top(), 0) << "never above the first line";
  // The position in the story is noted so that the key which closes the backlog can be shown not
  // to reach the story as well.
  const std::string at = entry();
  const int idx = sm()->manager()->idx;
  key(fw::keys::Space);
  EXPECT_FALSE(screen->backlog_open()) << "Space closes the backlog";
  EXPECT_EQ(sm()->manager()->idx, idx) << "without stepping the story";
  EXPECT_EQ(entry(), at);
  key(fw::keys::Up);
  EXPECT_TRUE(screen->backlog_open());
  key(fw::keys::Escape);
  EXPECT_FALSE(screen->backlog_open());
  // Stepping back and on again logs nothing twice.
  key(fw::keys::Left);
  key(fw::keys::Left);
  key(fw::keys::Right);
  key(fw::keys::Right);
  EXPECT_EQ(screen->backlog_size(), size);
}

// Skipping depends on the record of lines read, which is kept when the story is started over. It
// runs through known lines and switches itself off at a new line or at choices.
TEST_F(StoryScreenTest, SkipPassesLinesReadBeforeAndStopsAtTheFirstNewOneOrAtChoices) {
  open();
  name_owner("Haru");
  read_on();
  ASSERT_TRUE(hud()->choices_showing);
  const std::string opening = entry();
  // Start over until the same opening comes again (each start draws its variant afresh).
  for (int i = 0; i < 20 && (i == 0 || entry() != opening); ++i) back_to_start();
  ASSERT_EQ(entry(), opening);
  click(button("StoryManager/HUD/Skip"));
  EXPECT_TRUE(screen->skipping());
  seconds(3);
  EXPECT_TRUE(hud()->choices_showing) << "every line read before was passed";
  EXPECT_FALSE(screen->skipping()) << "skipping stops at the choices";
  // Into a scene never read: skipping stops on its first line.
  key('1');
  key(fw::keys::Space);  // the response whole
  key(fw::keys::Space);  // on to the next scene
  frames(2);
  const std::string fresh = entry();
  // Makes sure that the story has moved on, as skipping would otherwise be tried on lines already
  // read.
  ASSERT_NE(fresh, opening);
  click(button("StoryManager/HUD/Skip"));
  seconds(1);
  EXPECT_FALSE(screen->skipping());
  EXPECT_EQ(entry(), fresh);
  EXPECT_EQ(sm()->manager()->idx, 0);
}

TEST_F(StoryScreenTest, AutoAdvanceWaitsAsLongAsTheSettingsTextSpeedAsks) {
  const struct {
    int length;
    double speed;
    double wait;
  } waits[] = {{60, 0.05, 3.0}, {60, 0.1, 6.0}, {10, 0.05, 1.5}, {100, 0.3, 20.0}, {60, 0.01, 1.5}};
  for (const auto& w : waits) EXPECT_DOUBLE_EQ(StoryScreen::auto_wait(w.length, w.speed), w.wait);

  open();
  name_owner("Haru");
  g().text_speed = 0.1;
  // The line is made whole first, so that the measured time holds only the wait and no part of the
  // reveal.
  key(fw::keys::Space);
  const auto* p = sm()->parser();
  // Uses the parser's counted length, the one the reveal goes by, and not the size of the text in
  // bytes.
  const double wait = StoryScreen::auto_wait(p->get_length(shown()), 0.1);
  click(button("StoryManager/HUD/Auto"));
  EXPECT_TRUE(screen->auto_advancing());
  // The two checks close in on the moment of the step: 0.3 s before the wait is over nothing has
  // moved, and 0.2 s after it the next line is there.
  seconds(wait - 0.3);
  EXPECT_EQ(sm()->manager()->idx, 0);
  seconds(0.5);
  EXPECT_EQ(sm()->manager()->idx, 1) << "on after " << wait << " s";
  read_on(0);
  for (int i = 0; i < 200 && !hud()->choices_showing; ++i) seconds(1);
  EXPECT_TRUE(hud()->choices_showing) << "auto-advance reads on to the choices and waits there";
  // Unlike skipping, auto-advance stays switched on at the choices.
  EXPECT_TRUE(screen->auto_advancing());
}

// Three visits to the screen share one saved record. The second continues from the scene last
// started, and the third clears the place and the backlog but keeps the owner's name.
TEST_F(StoryScreenTest, ContinueResumesAtTheLastSceneStartedAndStartOverBeginsAgain) {
  open();
  name_owner("Haru");
  play_route({"market"});
  ASSERT_EQ(entry(), "market||v1");
  const int logged = screen->backlog_size();
  leave_for_menu();
  open();
  EXPECT_TRUE(screen->choosing_start());
  EXPECT_FALSE(screen->naming()) << "the name is asked once";
  click(button("StartPanel/Card/Continue"));
  EXPECT_EQ(entry(), "market||v1");
  // Not an exact count, since continuing plays the scene's opening line again and the log may
  // grow.
  EXPECT_GE(screen->backlog_size(), logged) << "the backlog is kept between visits";
  key(fw::keys::Space);
  EXPECT_NE(shown().find("night market"), std::string::npos);
  back_to_start();
  EXPECT_TRUE(entry().starts_with("prologue||"));
  // Only the first line of the new start is in the log.
  EXPECT_EQ(screen->backlog_size(), 1);
}

// Each field is wrong in its own way: a number for the name, a scene that does not exist, a list
// with a number in it, and a text where a list belongs. The owner is asked for again and the story
// begins at the opening.
TEST_F(StoryScreenTest, ARecordOfTheWrongShapeStartsTheStoryAfresh) {
  fw::Value::Table bad;
  bad["owner"] = 12;
  bad["scene"] = "no_such_scene";
  bad["read"] = fw::Value::List{fw::Value(3), fw::Value("prologue||v1#0")};
  bad["backlog"] = "text";
  sv().save_database(StoryScreen::kRecord, bad);
  open();
  EXPECT_TRUE(screen->naming());
  name_owner("Haru");
  EXPECT_TRUE(entry().starts_with("prologue||"));
  // Both fields are lists again after the first line, so reading can add to them.
  EXPECT_TRUE(screen->record()["read"].is_list());
  EXPECT_TRUE(screen->record()["backlog"].is_list());
}

// A damaged story file: the screen says it cannot be opened, with the loader's reason, and
// leads back to the menu without touching where the player had got to.
TEST_F(StoryScreenTest, ADamagedStoryFileIsShownAsUnreadableAndKeepsThePlaceReached) {
  // Kept so that the resource root can be put back.
  const std::filesystem::path real = fw::Resources::root();
  const std::filesystem::path root = dir / "res";
  std::filesystem::create_directories(root / "game/engine/story");
  // The screen still needs its pictures and fonts, so these are linked from the real root; only
  // the story file is different.
  for (const char* shared : {"assets", "fonts"})
    std::filesystem::create_directory_symlink(real / shared, root / shared);
  // The file is readable JSON with a well-formed entry, but its outcome names nothing, so the
  // loader refuses it. The temporary stream is closed at the end of this statement, before the
  // screen reads the file.
  std::ofstream(root / game::Story1::kPath)
      << R"({"story": {"sofia": {"prologue||v1": {"content": ["A line"], "outcome": "nowhere"}}}, "endings": {}})";
  fw::Value::Table kept;
  kept["owner"] = "Haru";
  // A place already reached, which must still be there after the failed visit.
  kept["scene"] = "market";
  sv().save_database(StoryScreen::kRecord, kept);
  fw::Resources::set_root(root);
  open();
  // The root is restored before the first fatal check below. A failure there ends the test, and
  // the later tests would otherwise run with the damaged root.
  fw::Resources::set_root(real);
  ASSERT_TRUE(screen->unreadable());
  EXPECT_FALSE(screen->reading());
  EXPECT_FALSE(hud()->visible());
  // The panel passes on the loader's reason, so the file, the entry and the bad outcome can all be
  // read from it.
  const std::string detail = screen->find_as<fw::Label>("UnreadablePanel/Card/Detail")->text();
  for (const char* part : {"Story1.json", "entry \"prologue||v1\"", "the outcome \"nowhere\""})
    EXPECT_NE(detail.find(part), std::string::npos) << part << " in " << detail;
  key(fw::keys::Space);
  EXPECT_TRUE(screen->unreadable()) << "nothing to step";
  key(fw::keys::Return);
  until_screen(game::Globals::path_menu);
  // The stored place is unchanged, so the player can continue once the file can be read.
  EXPECT_EQ(stored(StoryScreen::kRecord)["scene"], fw::Value("market"));
}

// The whole way a player goes: the main menu's Story button, naming the owner, reading and
// choosing by keys to an ending, its card and toast, and back to the menu.
TEST_F(StoryScreenTest, FromTheMenuToAnEndingThatIsCountedAnnouncedAndLeadsBack) {
  ASSERT_TRUE(tree->set_current_scene(game::Menu::kId));
  frames(30);
  auto* menu = dynamic_cast<game::Menu*>(tree->current_scene());
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->button("Story"), nullptr);
  ASSERT_TRUE(menu->button("Story")->visible());
  click(menu->button("Story"));
  until_screen(StoryScreen::kId);
  // The screen was reached through the menu and not through open(), so the pointer is set here.
  screen = dynamic_cast<StoryScreen*>(tree->current_scene());
  ASSERT_NE(screen, nullptr);
  frames(30);
  name_owner("Haru");
  // The first four are scenes and "youwin" is an ending, so the last choice brings up the ending
  // card instead of another scene.
  play_route({"market", "festival", "lantern", "confession", "youwin"});
  ASSERT_TRUE(screen->ending_shown());
  EXPECT_EQ(screen->find_as<fw::Label>("EndingPanel/Card/EndingTitle")->text(), "Relief");
  // The card counts the endings found so far against the four that there are.
  EXPECT_NE(screen->find_as<fw::Label>("EndingPanel/Card/Content")->text().find("1 of 4"), std::string::npos);
  const fw::Value progress = stored("progress");
  // Progress and the story's own record are stored apart: the first counts the ending as an
  // achievement, the second lists it among the endings reached.
  EXPECT_EQ(progress["youwin"], fw::Value(1));
  EXPECT_EQ(progress["seen"], fw::Value(fw::Value::List{fw::Value("youwin")}));
  ASSERT_NE(g().toast, nullptr);
  EXPECT_TRUE(g().toast->notifying) << "the new achievement is announced";
  EXPECT_EQ(g().toast->card()->title()->text(), "Relief");
  const fw::Value record = stored(StoryScreen::kRecord);
  // Clearing the place means that the next visit has nothing to continue.
  EXPECT_TRUE(record["scene"].is_null()) << "the next visit begins the story again";
  EXPECT_EQ(record["endings"], fw::Value(fw::Value::List{fw::Value("youwin")}));
  key(fw::keys::Return);
  until_screen(game::Globals::path_menu);
}

}  // namespace

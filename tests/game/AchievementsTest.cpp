// The progress record: counting endings, announcing achievements once, and records that were
// damaged or edited by hand.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ServicesFixture.h"
#include "framework/core/Log.h"
#include "framework/ui/Label.h"
#include "game/debug/Debug.h"
#include "game/system/Achievements.h"
#include "game/ui/NotifUI.h"
#include "game/ui/Notification.h"

using fw::Value;

namespace gametest {
namespace {

// Replaces the announce hook with a recorder after the base set-up, so tests can read notices as
// plain strings. The stored record is read back separately from the one in memory, since the two
// must agree after each report.
class AchievementsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    listen();
  }
  game::Achievements& ach() { return *g().ACHIEVEMENTS; }
  // Titles of the notices shown since the last call.
  std::vector<std::string> taken() { return std::exchange(titles, {}); }
  // Assigning the hook drops whatever was there before, so no toast is involved unless a test puts
  // the default back.
  void listen() {
    ach().announce = [this](const std::string& text, const std::string& title) {
      titles.push_back(title);
      texts.push_back(text);
    };
  }
  // A record that cannot be loaded yields an empty Value, which makes the comparison fail instead
  // of the access.
  Value stored() { return sv().load_database("progress").value_or(Value()); }
  std::filesystem::path file() { return dir / "progress.dat"; }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next load.
  void write_file(const std::string& text) { std::ofstream(file()) << text; }
  bool kept_aside() { return std::filesystem::exists(dir / "progress.dat.corrupt"); }

  // Only titles is emptied by taken(); texts keeps growing for the whole test.
  std::vector<std::string> titles, texts;
};

TEST_F(AchievementsTest, AFreshRecordIsWrittenAtStartUp) {
  ASSERT_NE(g().ACHIEVEMENTS, nullptr);
  EXPECT_EQ(g().ACHIEVEMENTS->parent(), &g());
  EXPECT_EQ(stored(), (Value::Table{{"seen", Value::List{}}}));
  // Compares addresses: callers get the live record, not a copy of it.
  EXPECT_EQ(&ach().get_achievements(), &ach().achievements_data);
}

TEST_F(AchievementsTest, NoticesGoToTheToastWithItsDefaultPlacement) {
  // A newly built object still carries the default hook; taking it undoes what listen() installed.
  ach().announce = game::Achievements().announce;
  g().update_progress("youwin");
  // Reported while the first notice is still showing, so it has to wait in the queue instead of
  // replacing the card.
  g().update_progress("neutral");
  game::Notification* toast = g().toast;
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->notifying);
  EXPECT_EQ(toast->card()->title()->text(), "Relief");
  EXPECT_EQ(toast->card()->content()->text(), "You unlocked the good ending!");
  ASSERT_EQ(toast->queue.size(), 1u);
  EXPECT_EQ(toast->queue[0].title, Value("Return"));
  EXPECT_EQ(toast->queue[0].animation, "top-right-slide");
  EXPECT_EQ(toast->queue[0].icon, "assets/test_icon.png");
}

// Each step lists the titles expected from that one report. Keys without an achievement, such as
// "bad_end", are still counted, and a repeated ending raises its count without a second notice.
TEST_F(AchievementsTest, EachEndingIsCountedAndItsAchievementAnnouncedOnce) {
  struct Step {
    const char* key;
    std::vector<std::string> announced;
  };
  const Step steps[] = {
      {"youwin", {"Relief"}},   {"youwin", {}},          {"", {}},        {"bad_end", {}},
      {"neutral2", {"What!?"}}, {"neutral", {"Return"}}, {"neutral", {}},
  };
  for (const Step& s : steps) {
    g().update_progress(s.key);
    EXPECT_EQ(taken(), s.announced) << "report of \"" << s.key << "\"";
  }
  EXPECT_EQ(texts.front(), "You unlocked the good ending!");
  // The "seen" list holds ending keys, not titles, in the order they were announced.
  const Value expected = Value::Table{{"seen", Value::List{"youwin", "neutral2", "neutral"}},
                                      {"youwin", 2},
                                      {"", 1},
                                      {"bad_end", 1},
                                      {"neutral2", 1},
                                      {"neutral", 2}};
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(ach().achievements_data, expected);
}

TEST_F(AchievementsTest, AHandEditedRecordIsAnnouncedAtTheNextReportOfAnyKey) {
  // Reached but never announced; "neutral" reached three times is past its count of 1.
  sv().save_database("progress", Value::Table{{"seen", Value::List{}}, {"youwin", 1}, {"neutral", 3}});
  ach().load_achievements();
  EXPECT_TRUE(taken().empty()) << "loading announces nothing";
  // A report looks through the whole record, not just its own key, so the waiting "youwin" is
  // announced along with "caught2". An achievement needs its exact count: "neutral" at 3 no longer
  // matches 1, so it is neither announced nor listed as seen.
  g().update_progress("caught2");
  EXPECT_EQ(taken(), (std::vector<std::string>{"Relief", "Shameless"}));
  EXPECT_EQ(stored()["seen"], (Value::List{"youwin", "caught2"}));
}

// In each case, file is the raw text on disk, after is the record expected once it is loaded, and
// kept tells whether the original must be set aside. Repair works entry by entry: in the mixed
// case the 3 in "seen", the text count and the fractional count go, while "youwin" and "x" stay.
TEST_F(AchievementsTest, ADamagedRecordKeepsWhatCanBeReadAndTheFileAsItWas) {
  struct Case {
    const char* name;
    std::string file;
    Value after;
    bool kept;
  };
  const Case cases[] = {
      {"undecodable", "{\"seen\": [", Value::Table{{"seen", Value::List{}}}, true},
      {"a list", "[1, 2]", Value::Table{{"seen", Value::List{}}}, true},
      {"seen not a list", "{\"seen\": 5, \"youwin\": 2}",
       Value::Table{{"seen", Value::List{}}, {"youwin", 2}}, true},
      {"seen missing", "{\"neutral\": 4}", Value::Table{{"seen", Value::List{}}, {"neutral", 4}}, true},
      {"bad entries and counts",
       "{\"seen\": [\"youwin\", 3], \"youwin\": 1, \"neutral\": \"two\", \"caught2\": 1.5, \"x\": 7}",
       Value::Table{{"seen", Value::List{"youwin"}}, {"youwin", 1}, {"x", 7}}, true},
      {"sound", "{\"seen\": [\"youwin\"], \"youwin\": 1}",
       Value::Table{{"seen", Value::List{"youwin"}}, {"youwin", 1}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the copy left by an earlier case, which would otherwise make kept_aside() true for
    // the sound record.
    std::filesystem::remove(dir / "progress.dat.corrupt");
    write_file(c.file);
    // Must exist before the load so that it catches the repair message; a sound record has to load
    // without logging a line.
    fw::log::Capture log;
    ach().load_achievements();
    EXPECT_EQ(ach().achievements_data, c.after);
    EXPECT_EQ(stored(), c.after) << "the repaired record is what the file holds";
    EXPECT_EQ(kept_aside(), c.kept);
    EXPECT_EQ(log.lines().empty(), !c.kept);
    if (c.kept) {
      std::ifstream in(dir / "progress.dat.corrupt");
      const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // The copy must hold the original text, not the repaired record, so nothing the repair
      // dropped is lost.
      EXPECT_EQ(before, c.file);
    }
    // Counting goes on from what was kept.
    g().update_progress("x");
    // Goes from 7 to 8 in the one case that kept "x", and starts at 1 in the others.
    EXPECT_EQ(stored()["x"], Value(c.after["x"].is_int() ? c.after["x"].as_int() + 1 : 1));
  }
}

// "seen" is the key of the list inside the record, so a report under that name must not put a
// number in its place. It leaves no count at all.
TEST_F(AchievementsTest, AnEndingNamedLikeTheSeenListCannotDestroyIt) {
  g().update_progress("seen");
  g().update_progress("youwin");
  EXPECT_EQ(stored(), (Value::Table{{"seen", Value::List{"youwin"}}, {"youwin", 1}}));
}

TEST_F(AchievementsTest, AReportWithoutASlotSaysSoAndStillCounts) {
  fw::log::Capture log;
  g().developer_version = true;
  // GoogleTest allows one stdout capture at a time, so each one is read back before the next
  // begins.
  testing::internal::CaptureStdout();
  g().update_progress("youwin");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "save progress not found @ Globals\n");
  EXPECT_TRUE(log.contains("save progress not found @ Globals"));
  EXPECT_EQ(game::debug().log(), "save progress not found @ Globals\n");
  EXPECT_EQ(taken(), (std::vector<std::string>{"Relief"}));

  // With a slot, the ending is also counted in its story block, beside the scene and arc.
  g().starting_scene = "prologue";
  // The starting scene is already set at this point, because the new slot is expected to hold it
  // as current_scene.
  sv().new_save("noodle1");
  testing::internal::CaptureStdout();
  g().update_progress("youwin");
  g().update_progress("youwin");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(sv().data["progress"]["youwin"], Value(2));
  EXPECT_EQ(sv().data["progress"]["current_scene"], Value("prologue"));
  // The two counts are separate: the slot saw only the last two reports, the overall record also
  // the one made before the slot existed.
  EXPECT_EQ(stored()["youwin"], Value(3));
}

}  // namespace
}  // namespace gametest

/*
 * Tests story data at three depths. Small malformed files go through StoryData::parse, which must
 * refuse them with a message that locates the problem. The game's data sets and one deliberately
 * broken story then go through check_story, which follows the scenes and reports what can be
 * reached. Last, play_every_path plays the data sets and its coverage and transcripts are compared
 * with golden files on disk. A story can pass the first stage and still fail the second, because
 * parsing judges the shape of entries and the check judges how they play.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/engine/StoryFixture.h"
#include "framework/core/Log.h"
#include "game/engine/Story1.h"
#include "game/engine/Story1b.h"
#include "game/engine/Story2.h"
#include "game/engine/StoryCheck.h"
#include "game/engine/StoryPlaythrough.h"
#include "game/system/Achievements.h"

namespace {

using storytest::table;

// One malformed file and the words its refusal must contain.
struct Malformed {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* file;
  const char* message;  // what the refusal must say, after the file's name
};

class MalformedData : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedData, IsRefusedNamingFileEntryAndProblem) {
  const Malformed& m = GetParam();
  const game::StoryData data = game::StoryData::parse(m.file, "broken.json");
  EXPECT_FALSE(data.ok());
  // rfind with position 0 matches only at the very start, so the file's name has to lead the
  // message.
  EXPECT_EQ(data.error.rfind("broken.json: ", 0), 0u) << data.error;
  EXPECT_NE(data.error.find(m.message), std::string::npos) << data.error;
  // A refused file leaves no half-read story behind.
  EXPECT_TRUE(data.story.as_table().empty());
}

// Wraps one arc in an otherwise valid file with a single ending, "end", so that the arc alone can
// cause the refusal. The argument must be a string literal, since the pieces are joined by literal
// concatenation.
#define FILE_OF(arc) \
  R"({"story": {"sofia": )" arc R"(}, "endings": {"end": {"title": "End", "achievement": false}}})"
// The cases that test the top level or the endings write out their whole file; the others go
// through FILE_OF. An entry with neither choices nor outcome is legal, so UnknownEntryField fails
// on "speaker" and not on its lack of an outcome.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedData,
    ::testing::Values(
        Malformed{"NotJson", "{\"story\": ", "not a readable data file"},
        Malformed{"NoStory", R"({"endings": {}})", "\"story\" must be a table of arcs"},
        Malformed{"UnknownTopField", R"({"story": {}, "endings": {}, "extra": 1})",
                  "unknown field \"extra\""},
        Malformed{"KeyWithoutSeparator", FILE_OF(R"({"prologue": {"content": ["l"], "outcome": "end"}})"),
                  "entry \"prologue\": an entry key is a scene key"},
        Malformed{"KeyWithTwoSeparators", FILE_OF(R"({"a||v1||x": {"content": ["l"], "outcome": "end"}})"),
                  "entry \"a||v1||x\""},
        Malformed{"ContentNotAList", FILE_OF(R"({"a||v1": {"content": "l", "outcome": "end"}})"),
                  "entry \"a||v1\": \"content\" must be a list of texts"},
        Malformed{"LineNotText", FILE_OF(R"({"a||v1": {"content": ["l", 3], "outcome": "end"}})"),
                  "\"content\" must be a list of texts"},
        Malformed{"EmptyContent", FILE_OF(R"({"a||v1": {"content": [], "outcome": "end"}})"),
                  "entry \"a||v1\": \"content\" holds no line"},
        Malformed{"UnknownEntryField", FILE_OF(R"({"a||v1": {"content": ["l"], "speaker": "x"}})"),
                  "entry \"a||v1\": unknown field \"speaker\""},
        Malformed{"ChoiceMissingOutcome",
                  FILE_OF(R"({"a||v1": {"content": ["l"], "choice1": {"choice": "c", "response": ["r"]}}})"),
                  "entry \"a||v1\", choice1: missing \"outcome\""},
        Malformed{
            "ResponseNotAList",
            FILE_OF(
                R"({"a||v1": {"content": ["l"], "choice1": {"choice": "c", "response": "r", "outcome": "end"}}})"),
            "choice1: \"response\" must be a list of texts"},
        Malformed{"OutcomeIntoNowhere", FILE_OF(R"({"a||v1": {"content": ["l"], "outcome": "nowhere"}})"),
                  "the outcome \"nowhere\" names neither a scene"},
        Malformed{"NoFirstVariant", FILE_OF(R"({"a||v2": {"content": ["l"], "outcome": "end"}})"),
                  "the scene \"a\" has no variant \"v1\""},
        Malformed{"BadEnding", R"({"story": {"s": {"a||v1": {"content": ["l"]}}}, "endings": {"e": "E"}})",
                  "ending \"e\""}),
    [](const auto& info) { return info.param.name; });
#undef FILE_OF

// The loader reports a missing file in two ways: through ok(), and through a log entry naming the
// file.
TEST(StoryData, AMissingFileIsRefusedWithoutACrash) {
  fw::log::Capture log;
  const game::StoryData data = game::StoryData::load("game/engine/story/NoSuchStory.json");
  EXPECT_FALSE(data.ok());
  EXPECT_TRUE(log.contains("NoSuchStory.json"));
}

TEST(StoryCheck, TheGamesDataSetsPass) {
  // The options keep only pointers to the counts and the achievements, so both are locals that
  // outlive the check.
  const game::StoryCounts main_counts = game::story1_counts();
  fw::Value achievements = fw::Value::Table{};
  for (const game::Achievements::Row& row : game::Achievements::achievements_static())
    achievements[row.key] =
        fw::Value::Table{{"count", row.count}, {"title", row.title}, {"content", row.content}};
  game::StoryCheckOptions options;
  options.expected = &main_counts;
  // Every achievement is an ending the main story reaches from its start.
  options.achievements = &achievements;
  const game::StoryReport r1 = game::check_story(game::Story1(), options);
  EXPECT_TRUE(r1.ok()) << r1.text();
  EXPECT_EQ(r1.endings_from_start, (std::vector<std::string>{"caught2", "neutral2", "youwin", "neutral"}));
  // A direct entry is a scene that no other scene leads to; it is listed without counting as a
  // problem.
  EXPECT_EQ(r1.direct_entries, std::vector<std::string>{"dream"});
  EXPECT_TRUE(r1.dead_ends.empty());

  const game::StoryReport r1b = game::check_story(game::Story1b());
  EXPECT_TRUE(r1b.ok()) << r1b.text();
  EXPECT_EQ(r1b.endings_from_direct, std::vector<std::string>{"sample_1"});

  // Resetting drops the main story's counts and achievements, which do not apply to the test
  // story. That story also begins at a scene of its own.
  options = {};
  options.start_scene = "test1";
  const game::StoryReport r2 = game::check_story(game::Story2(), options);
  EXPECT_TRUE(r2.ok()) << r2.text();
  // A dead end is reported but does not make ok() false: test5 has neither choices nor an outcome.
  EXPECT_EQ(r2.dead_ends, std::vector<std::string>{"sofia/test5||v1"});
  EXPECT_EQ(r2.counts.content_lines, 27);
  EXPECT_EQ(r2.counts.speaker_lines, 18);
  EXPECT_EQ(r2.counts.markers, 5);
}

// The three places are an opening line that the cut lacks, the outcome of "dream", and the outcome
// of one choice.
TEST(StoryCheck, TheEarlierCutDiffersInThreePlaces) {
  const game::Story1 main;
  const game::Story1b cut;
  const fw::Value& a = main.story["sofia"];
  const fw::Value& b = cut.story["sofia"];
  EXPECT_EQ(a.as_table().keys(), b.as_table().keys());
  fw::Value::List opening = a["prologue||v1"]["content"].as_list();
  // Removing the main story's first line must give exactly the cut's opening.
  opening.erase(opening.begin());
  EXPECT_EQ(b["prologue||v1"]["content"].as_list(), opening);
  EXPECT_EQ(b["dream||v1"]["outcome"].as_text(), "sample_1");
  int differing = 0;
  for (const auto& [key, entry] : a.as_table()) {
    for (const auto& [field, value] : entry.as_table()) {
      // Only choice slots are tables. Content is a list and a direct outcome is a text, so both
      // are passed over here and the changed outcome of "dream" is not counted a second time.
      if (!value.is_table() || value == b[key][field]) continue;
      ++differing;
      EXPECT_EQ(value["outcome"].as_text(), "neutral2");
      EXPECT_EQ(b[key][field]["outcome"].as_text(), "neutral");
    }
  }
  EXPECT_EQ(differing, 1);
}

// Every entry has a valid shape, so parsing succeeds and the faults are left for check_story.
// Scene "b" is named by a choice without a label, by a slot past the fifth and by "d", which
// nothing leads to; none of these is a way there from the opening.
TEST(StoryCheck, FindsWhatAPlayerWouldMeetAsBroken) {
  const game::StoryData data = game::StoryData::parse(R"({"story": {"a": {
      "prologue||v1": {"content": ["l"], "choice1": {"choice": "", "response": ["r"], "outcome": "b"},
                       "choice2": {"choice": "Go", "response": [""], "outcome": "c"}},
      "b||v1": {"content": ["l"], "outcome": "end"},
      "c||v1": {"content": ["l"], "choice7": {"choice": "Far", "response": ["r"], "outcome": "b"}},
      "d||v1": {"content": ["l"], "outcome": "b"}}},
    "endings": {"end": {"title": "End", "achievement": true}, "never": {"title": "Never", "achievement": false}}})",
                                                      "fixture");
  ASSERT_TRUE(data.ok()) << data.error;
  const fw::Value achievements = table(R"({"end": {"count": 1, "title": "Other", "content": "x"},
                                           "lost": {"count": 1, "title": "Lost", "content": "x"}})");
  game::StoryCheckOptions options;
  options.achievements = &achievements;
  const game::StoryReport r = game::check_story(data, options);
  const std::string text = r.text();
  // Each text is searched for on its own, so the order of the problems in the report does not
  // matter.
  for (const char* expected : {
           "choice1: the choice has no label",
           "choice2: the choice has no response",
           "choice7: the slot is past the 5",
           "scene \"b\" cannot be reached",
           "ending \"never\" is never reached",
           "achievement \"lost\" is not an ending reached",
           "ending \"end\" is titled \"End\", its achievement \"Other\"",
       })
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // The only choice of "c" sits in slot 7, which is never offered, and it has no outcome, so the
  // story stops there.
  EXPECT_EQ(r.dead_ends, std::vector<std::string>{"a/c||v1"});
  // Nothing names "d", so it counts as an entry of its own.
  EXPECT_EQ(r.direct_entries, std::vector<std::string>{"d"});
}

// A file that cannot be opened reads as empty text, so a missing golden file shows up as a
// mismatch with the text expected from it.
std::string read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every path of each data set, played through the real controller, matches its golden files
// (tools: story-check --transcripts tests/game/engine/golden FILE remakes them).
TEST(StoryPlaythrough, EveryPathMatchesTheGoldenFiles) {
  const std::filesystem::path golden = std::filesystem::path(RC_SOURCE_DIR) / "tests/game/engine/golden";
  const std::pair<const char*, game::StoryData> sets[] = {
      {"Story1", game::Story1()}, {"Story1b", game::Story1b()}, {"Story2", game::Story2()}};
  for (const auto& [name, data] : sets) {
    const game::Playthrough play = game::play_every_path(data);
    EXPECT_EQ(play.coverage, read(golden / name / "coverage.txt")) << name;
    // Apart from coverage.txt, a folder holds one file for each ending. Comparing the counts
    // catches a golden file whose ending is no longer reached, which the loop over the transcripts
    // would not notice.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(golden / name))
      files += entry.path().filename() != "coverage.txt" ? 1 : 0;
    EXPECT_EQ(play.transcripts.size(), files) << name;
    for (const auto& [ending, text] : play.transcripts)
      EXPECT_EQ(text, read(golden / name / (ending + ".txt"))) << name << " " << ending;
  }
  const game::Playthrough main = game::play_every_path(game::Story1());
  // In the main story no line and no choice may be left unplayed. The fixed total makes an added
  // or lost choice fail here even when the golden files have been remade.
  EXPECT_EQ(main.lines_shown, main.lines_total);
  EXPECT_EQ(main.choices_taken, main.choices_total);
  EXPECT_EQ(main.choices_total, 29);
}

}  // namespace

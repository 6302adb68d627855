/*
 * Drives a ContentManager and its ContentParser over a bare label and checks how story lines are
 * revealed, stepped and split. Lines go in through init_content. The manager holds the index and
 * passes each line to the parser, which strips speakers, markers and filtered words and then
 * uncovers characters as the tree's frames advance. What comes out is read from the label and from
 * three signals that the fixture gathers in done, markers and speakers. NEXT has two meanings
 * throughout: during a reveal it completes the line, otherwise it moves on.
 */
#include <gtest/gtest.h>

#include "game/engine/StoryFixture.h"
#include "framework/core/Log.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/RichTextLabel.h"
#include "game/engine/ContentManager.h"
#include "game/engine/ContentParser.h"

namespace {

// A content manager with its parser over a label, in a tree so that reveals advance.
class LinePlayback : public ::testing::Test {
 protected:
  void SetUp() override {
    label = tree.root()->add<fw::RichTextLabel>("Label");
    manager = tree.root()->add<game::ContentManager>();
    parser = manager->parser();
    // The parser writes into whatever label cnode points at, so this must be set before any line
    // is played.
    parser->cnode = label;
    manager->content_done.connect([this] { ++done; });
    parser->animation_detected.connect([this](const std::string& m) { markers.push_back(m); });
    parser->avatar_detected.connect([this](const std::string& s) { speakers.push_back(s); });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) tree.frame(1.0 / 60);
  }
  fw::Value lines(std::initializer_list<const char*> l) {
    fw::Value::List out;
    for (const char* s : l) out.emplace_back(s);
    return out;
  }

  fw::SceneTree tree;
  fw::RichTextLabel* label = nullptr;
  game::ContentManager* manager = nullptr;
  game::ContentParser* parser = nullptr;
  int done = 0;
  std::vector<std::string> markers, speakers;
};

// The [center] tag is not counted, so 20 letters need 60 frames of 1/60 s: about 10 show after 30
// frames, and the line is still playing after 59.
TEST_F(LinePlayback, TwentyCountedCharactersTakeOneSecond) {
  manager->init_content(lines({"[center]abcdefghijklmnopqrst"}));
  EXPECT_TRUE(parser->playing);
  EXPECT_EQ(label->visible_characters(), 0);
  frames(30);
  EXPECT_NEAR(label->visible_characters(), 10, 1);
  frames(29);
  EXPECT_TRUE(parser->playing);
  frames(1);
  EXPECT_FALSE(parser->playing);
  EXPECT_EQ(label->visible_characters(), 20);
}

// Two lines take four presses: complete, step, complete, end. The end is signalled on the fourth,
// and presses after it must not signal it again.
TEST_F(LinePlayback, NextCompletesThenStepsThenEndsOnce) {
  manager->init_content(lines({"first line", "second line"}));
  manager->next_dialogue();  // during the reveal: the whole line at once
  EXPECT_FALSE(parser->playing);
  EXPECT_EQ(label->text(), "first line");
  EXPECT_EQ(label->visible_characters(), 10);
  manager->next_dialogue();
  EXPECT_EQ(manager->idx, 1);
  EXPECT_EQ(label->text(), "second line");
  manager->next_dialogue();
  EXPECT_EQ(done, 0);
  manager->next_dialogue();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(manager->active);
  for (int i = 0; i < 3; ++i) manager->next_dialogue();
  EXPECT_EQ(done, 1);
  // Re-armed, the same content can end again.
  manager->clear();
  // The first line is not being revealed after clear(), so this press steps at once instead of
  // completing a line.
  manager->next_dialogue();
  EXPECT_EQ(done, 1);  // idx 0 of 2: steps to line 1
  manager->next_dialogue();
  manager->next_dialogue();
  EXPECT_EQ(done, 2);
}

TEST_F(LinePlayback, MarkersAreSkippedAndReportedOnce) {
  const char* m = "[animation]%%character1%%pos0%%fade-in";
  // First line: line 1 is revealed straight away.
  manager->init_content(lines({m, "after", m, "end"}));
  EXPECT_EQ(manager->idx, 1);
  EXPECT_EQ(label->text(), "after");
  EXPECT_EQ(markers, std::vector<std::string>{m});
  // Met again in the same content: skipped without a second report.
  manager->next_dialogue();
  manager->next_dialogue();
  EXPECT_EQ(manager->idx, 3);
  EXPECT_EQ(label->text(), "end");
  EXPECT_EQ(markers.size(), 1u);
  // PREV steps back over the known marker, to line 1, never below.
  manager->next_dialogue();
  manager->prev_dialogue();
  EXPECT_EQ(manager->idx, 1);
  manager->next_dialogue();
  manager->prev_dialogue();
  EXPECT_EQ(manager->idx, 1);  // line 0 is a marker: played, it steps on to line 1
  EXPECT_EQ(label->text(), "after");
  manager->next_dialogue();
  manager->prev_dialogue();
  EXPECT_EQ(manager->idx, 1);
}

TEST_F(LinePlayback, AMarkerLastCompletesTheContent) {
  manager->init_content(lines({"only", "[animation]%%character1%%pos2%%fade-out"}));
  manager->next_dialogue();
  manager->next_dialogue();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(parser->special_codes.empty());
}

// The text before the first || is the speaker and the next part is shown; a third part is lost.
// With nothing before the bars the line stays whole and no speaker is reported.
TEST_F(LinePlayback, SpeakerSplit) {
  struct Case {
    const char* line;
    const char* shown;
    std::vector<std::string> speakers;
  };
  const Case cases[] = {
      {"character1%%pos0||Hello there.", "Hello there.", {"character1%%pos0"}},
      {"character1%%pos1%%blush||middle||dropped", "middle", {"character1%%pos1%%blush"}},
      {"||not a speaker", "||not a speaker", {}},
      {"no speaker at all", "no speaker at all", {}},
  };
  for (const Case& c : cases) {
    speakers.clear();
    manager->init_content(lines({c.line}));
    EXPECT_EQ(label->text(), c.shown) << c.line;
    EXPECT_EQ(speakers, c.speakers) << c.line;
    parser->force_content();  // a forced line splits nothing twice
    EXPECT_EQ(speakers, c.speakers) << c.line;
  }
}

// Only some tags are free. [color=#ff0000] adds its 15 characters while its closing tag adds none,
// and [i] with [/i] adds 3 + 4. Line breaks do not count, and the two-byte é counts as one
// character.
TEST_F(LinePlayback, CountedLength) {
  struct Case {
    const char* text;
    int length;
  };
  const Case cases[] = {
      {"[center]abc", 3},
      {"[color=#fff125]abc[/color]", 3},
      {"[color=#ff0000]abc[/color]", 3 + 15},
      {"[i]abc[/i]", 3 + 7},
      {"a\nb", 2},
      {"[animation]x", 1},
      {"caf\xc3\xa9", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(parser->get_length(c.text), c.length) << c.text;
  EXPECT_DOUBLE_EQ(parser->get_duration(20), 1.0);
}

TEST_F(LinePlayback, AnEmptyContentIsRefused) {
  manager->init_content(lines({"kept"}));
  fw::log::Capture log;
  EXPECT_FALSE(manager->init_content(fw::Value::List{}));
  EXPECT_FALSE(manager->init_content(fw::Value()));
  EXPECT_EQ(manager->act_content_arr.size(), 1u);
  EXPECT_EQ(label->text(), "kept");
}

// %%LOOP%% is refused because its replacement contains its own key, and the empty key is refused
// too. init_filters then returns false but keeps the other entries.
TEST_F(LinePlayback, FiltersReplaceAndASelfFeedingOneIsRefused) {
  fw::log::Capture log;
  const fw::Value filters = storytest::table(
      R"({"%%OWNER%%": "Hana", "%%LOOP%%": "more %%LOOP%%", "": "x", "%%CHEF%%": "%%OWNER%%"})");
  EXPECT_FALSE(parser->init_filters(filters));
  EXPECT_EQ(parser->filters, storytest::table(R"({"%%OWNER%%": "Hana", "%%CHEF%%": "%%OWNER%%"})"));
  manager->init_content(lines({"%%OWNER%% and %%OWNER%%, %%LOOP%%"}));
  EXPECT_EQ(label->text(), "Hana and Hana, %%LOOP%%");
  // A table written straight into the member is guarded the same way.
  parser->filters = filters;
  manager->init_content(lines({"%%LOOP%%, %%CHEF%%"}));
  // The %%OWNER%% that %%CHEF%% brings in is left as it is: a replacement's own keys are not
  // filled in here.
  EXPECT_EQ(label->text(), "%%LOOP%%, %%OWNER%%");
}

TEST_F(LinePlayback, PlayIsIgnoredWhileRevealing) {
  parser->play_content("first");
  parser->play_content("second");
  EXPECT_EQ(label->text(), "first");
  // The ignored call still overwrites content, so content and the label can differ during a
  // reveal.
  EXPECT_EQ(parser->content, "second");
}

}  // namespace

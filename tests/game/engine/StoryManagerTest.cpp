/*
 * Tests the story controller from the start of a scene to its scene_ended signal. A scene is read
 * with NEXT until its choices show or its direct outcome ends it. A choice may then play a
 * response, and pending_response_wait marks the pause between the response being whole and the
 * NEXT that leaves. The origin sent with the signal tells which of these ways ended the scene. The
 * last test covers StoryDebugger, which runs a queue of scenes through a controller at a raised
 * time scale.
 */
#include <gtest/gtest.h>

#include "game/engine/StoryFixture.h"
#include "framework/scene/SceneTree.h"
#include "game/engine/StoryDebugger.h"

namespace {

using storytest::StoryTest;

// A scene of two lines with a direct outcome, one whose choice has no response, one whose
// choice has a response, and one whose choice has a response of two lines.
constexpr const char* kScenes = R"({"a": {
  "s||v1": {"content": ["one", "two"], "outcome": "t"},
  "t||v1": {"content": ["line"], "choice1": {"choice": "Go", "response": [], "outcome": "u"}},
  "u||v1": {"content": ["line"], "choice1": {"choice": "Go", "response": ["[i]Off.[/i]"], "outcome": "end"}},
  "w||v1": {"content": ["line"], "choice1": {"choice": "Go", "response": ["first", "second"], "outcome": "end"}},
  "x||v1": {"content": ["line"], "choice1": {"choice": "A", "response": ["r"], "outcome": "end"},
            "choice2": {"choice": "B", "response": ["r"], "outcome": "end"},
            "choice3": {"choice": "C", "response": ["r"], "outcome": "end"}},
  "y||v1": {"content": ["line"], "choice1": {"choice": "A", "response": ["r"], "outcome": "end"},
            "choice2": {"choice": "B", "response": ["r"], "outcome": "end"}}}})";

// Taking the choice of "t" ends the scene at once, as its response is empty. In "u" one press
// completes the response and the second leaves. In "w" the two lines need complete, step,
// complete, leave, hence four presses.
TEST_F(StoryTest, EachWayOfEndingAScene) {
  struct Case {
    const char* scene;
    bool take_choice;
    int presses_after;  // NEXT presses after the choice is taken
    const char* outcome;
    const char* origin;
  };
  const Case cases[] = {
      {"s", false, 0, "t", game::StoryManager::kByContentDone},
      {"t", true, 0, "u", game::StoryManager::kByChoice},
      {"u", true, 2, "end", game::StoryManager::kByNext},
      {"w", true, 4, "end", game::StoryManager::kByNext},
  };
  sm->reader()->story = storytest::table(kScenes);
  for (const Case& c : cases) {
    // read_to_end stops as soon as something is recorded here, so the previous case's end has to
    // be removed first.
    ended.clear();
    sm->initialize("a", c.scene);
    read_to_end();
    if (c.take_choice) {
      ASSERT_TRUE(sm->hud()->choices_showing) << c.scene;
      ASSERT_TRUE(ended.empty()) << c.scene;
      sm->on_choice_clicked(choice(1));
      EXPECT_EQ(visible_choices(), 0);
      for (int i = 0; i < c.presses_after; ++i) {
        // Checked before every press, so the scene must end on the last one and not sooner.
        EXPECT_TRUE(ended.empty()) << c.scene << " ended early, after " << i << " presses";
        sm->on_next_pressed();
      }
    }
    ASSERT_EQ(ended.size(), 1u) << c.scene;
    EXPECT_EQ(ended[0].outcome, c.outcome);
    EXPECT_EQ(ended[0].origin, c.origin);
  }
}

TEST_F(StoryTest, AResponseOfSeveralLinesIsPlayedInTurn) {
  play(kScenes, "w");
  read_to_end();
  sm->on_choice_clicked(choice(1));
  EXPECT_EQ(shown(), "first");
  sm->on_next_pressed();  // completes "first"
  // Completing a line that is not the last does not start the wait; there is still a line to play.
  EXPECT_FALSE(sm->pending_response_wait);
  sm->on_next_pressed();
  EXPECT_EQ(shown(), "second");
  sm->on_next_pressed();  // completes "second"
  EXPECT_TRUE(sm->pending_response_wait);
  EXPECT_TRUE(ended.empty());
}

TEST_F(StoryTest, NextDuringTheResponseCompletesItFirst) {
  play(kScenes, "u");
  read_to_end();
  sm->on_choice_clicked(choice(1));
  EXPECT_TRUE(sm->parser()->playing);
  sm->on_next_pressed();
  EXPECT_FALSE(sm->parser()->playing);
  EXPECT_TRUE(sm->pending_response_wait);
  EXPECT_TRUE(ended.empty());
  sm->on_next_pressed();
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].origin, game::StoryManager::kByNext);
}

// The response counts 4 letters and 7 characters of tags, 11 in all, fewer than the 20 that take a
// second. One second of frames therefore completes it without a press.
TEST_F(StoryTest, ARevealThatRunsOutShowsTheResponseWholeToo) {
  play(kScenes, "u");
  read_to_end();
  sm->on_choice_clicked(choice(1));
  frames(1.0);
  EXPECT_TRUE(sm->pending_response_wait);
}

// The key is null until a scene starts. The first scene reports "prologue" as the one before it,
// though it was not played.
TEST_F(StoryTest, PrevKeyIsTheSceneBefore) {
  EXPECT_TRUE(sm->prev_key.is_null());
  play(kScenes, "s");
  read_to_end();
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].prev.as_text(), "prologue");
  sm->initialize("a", "t");
  EXPECT_EQ(sm->prev_key.as_text(), "s");
}

// The buttons are shared between scenes, so a new scene must hide the old choices at once and
// later show only its own.
TEST_F(StoryTest, TwoChoicesAfterThreeLeaveTheThirdHidden) {
  play(kScenes, "x");
  read_to_end();
  EXPECT_EQ(visible_choices(), 3);
  sm->initialize("a", "y");
  EXPECT_FALSE(sm->hud()->choices_showing);
  EXPECT_EQ(visible_choices(), 0);
  read_to_end();
  EXPECT_EQ(visible_choices(), 2);
  EXPECT_FALSE(choice(3)->visible());
  EXPECT_EQ(choice(2)->text(), "B");
}

// A curly quote takes three bytes in UTF-8, so a length in bytes would not match the visible
// characters. Passing true gives the opposite answer at both moments.
TEST_F(StoryTest, TheParserIsDoneWhenTheWholeLineShowsCountedInCharacters) {
  play(R"({"a": {"s||v1": {"content": ["\u201cStill open?\u201d she asks."], "outcome": "end"}}})");
  EXPECT_FALSE(sm->is_parser_done());
  EXPECT_TRUE(sm->is_parser_done(true));
  sm->on_next_pressed();  // the line whole
  EXPECT_TRUE(sm->is_parser_done());
  EXPECT_FALSE(sm->is_parser_done(true));
}

TEST_F(StoryTest, ValidContentIsASpeakerLineThatIsNotAnEllipsis) {
  const struct {
    const char* line;
    bool valid;
  } cases[] = {
      {"character1%%pos0||Welcome in.", true},
      {"character1%%pos1%%blush||Oh!", true},
      {"A plain line.", false},
      {"||Bars first, no speaker.", false},
      {"character1%%pos0||........", false},
  };
  for (const auto& c : cases) {
    play(std::string(R"({"a": {"s||v1": {"content": [")") + c.line + R"("], "outcome": "end"}}})");
    EXPECT_EQ(sm->is_valid_content(), c.valid) << c.line;
  }
}

// The story is loaded, so the only thing lacking is the call to initialize. Presses and choices
// must then change nothing.
TEST_F(StoryTest, NothingHappensBeforeTheFirstScene) {
  sm->reader()->story = storytest::table(kScenes);
  sm->on_next_pressed();
  sm->on_prev_pressed();
  sm->on_choice_clicked(choice(1));
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(sm->initialized);
}

// The parser alone ignores a line given to it during a reveal, so starting a scene has to end the
// running reveal first.
TEST_F(StoryTest, ASceneStartedMidRevealOpensOnItsFirstLine) {
  play(kScenes, "s");
  EXPECT_TRUE(sm->parser()->playing);
  sm->initialize("a", "x");
  EXPECT_EQ(shown(), "line");
}

TEST_F(StoryTest, ASceneWithNeitherChoicesNorOutcomeWaitsOnItsLastLine) {
  play(R"({"a": {"s||v1": {"content": ["only"]}}})");
  // This loop uses up all its presses, since the scene gives it no reason to stop.
  read_to_end();
  sm->on_next_pressed();
  EXPECT_TRUE(ended.empty());
  EXPECT_FALSE(sm->hud()->choices_showing);
  EXPECT_EQ(shown(), "only");
}

// The debugger raises the time scale of the whole tree, so it must restore the earlier value when
// its scene is left.
TEST(StoryDebugger, StartsEveryQueuedKeyOnceAndPutsTheTimeScaleBack) {
  fw::SceneTree tree;
  tree.set_time_scale(1.0);
  tree.registry().add(game::StoryDebugger::kId, [] { return game::StoryDebugger::build(); });
  tree.registry().add("other", [] { return std::make_unique<fw::Node>("Other"); });
  ASSERT_TRUE(tree.set_current_scene(game::StoryDebugger::kId));
  auto* debugger = dynamic_cast<game::StoryDebugger*>(tree.current_scene());
  ASSERT_NE(debugger, nullptr);
  EXPECT_EQ(debugger->test_class, "sofia");
  ASSERT_EQ(debugger->test_queue.size(), 19u);
  // Copied now because the queue empties as its scenes are started.
  const std::vector<std::string> queued(debugger->test_queue.begin(), debugger->test_queue.end());
  EXPECT_EQ(queued[0], "prologue");
  EXPECT_EQ(queued[1], "prologue");
  EXPECT_EQ(tree.time_scale(), 20.0);
  int started = 0;
  debugger->manager()->scene_started.connect([&](const std::string&) { ++started; });
  // Every tick is 1/20 s of wall time; a few hundred frames run the whole queue.
  for (int i = 0; i < 60 * 30 && !(debugger->test_queue.empty() && !debugger->scene_active); ++i)
    tree.frame(1.0 / 60);
  EXPECT_EQ(debugger->started(), queued);
  EXPECT_EQ(started, 19);
  tree.change_scene_to("other");
  tree.frame(1.0 / 60);
  EXPECT_EQ(tree.time_scale(), 1.0);
}

}  // namespace

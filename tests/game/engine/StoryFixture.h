// A scene tree with the story controller in it, and small story tables written inline.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/io/Records.h"
#include "framework/scene/SceneTree.h"
#include "game/engine/Choice.h"
#include "game/engine/ContentManager.h"
#include "game/engine/ContentParser.h"
#include "game/engine/HUD.h"
#include "game/engine/StoryData.h"
#include "game/engine/StoryManager.h"
#include "game/engine/StoryReader.h"
#include "game/harness/Harness.h"

namespace storytest {

// A story table from JSON text ({"arc": {"scene||v1": {...}}}); a broken fixture fails the test.
inline fw::Value table(const std::string& json) {
  std::string why;
  auto v = fw::records::decode(json, &why);
  // A non-fatal check, so the function goes on and returns an empty table instead of reading a
  // value that is not there.
  EXPECT_TRUE(v.has_value()) << why << "\n" << json;
  return v.value_or(fw::Value::Table{});
}

// Puts a StoryManager into a tree and records each end of a scene; tests set the reader's story
// and press NEXT or a choice directly.
class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto built = game::StoryManager::build();
    // Taken before the move: afterwards the tree owns the controller and this pointer only borrows
    // it.
    sm = built.get();
    tree.root()->add_child(std::move(built));
    sm->scene_ended.connect(
        [this](const std::string& outcome, const fw::Value& prev, const std::string& origin) {
          ended.push_back({outcome, prev, origin});
        });
  }
  struct Ended {
    std::string outcome;
    fw::Value prev;
    std::string origin;
  };

  void play(const std::string& json, const std::string& scene = "s", const std::string& arc = "a") {
    // The story must be in place before initialize, which looks the scene up in it.
    sm->reader()->story = table(json);
    sm->initialize(arc, scene);
  }
  void frames(double seconds) {
    // Rounds to the nearest whole frame, so 1.0 s is 60 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) tree.frame(1.0 / 60);
  }
  const std::string& shown() { return sm->hud()->dialogue()->text(); }
  game::Choice* choice(int slot) {
    // Slots count from 1, as in the story data.
    return sm->hud()->choices()->find_as<game::Choice>("choice" + std::to_string(slot));
  }
  int visible_choices() {
    int n = 0;
    for (game::Choice* c : sm->hud()->choice_buttons()) n += c->visible() ? 1 : 0;
    return n;
  }
  // NEXT until the choices show or the scene ends.
  void read_to_end() {
    // The limit matters for a scene with neither choices nor outcome, which would otherwise loop
    // forever.
    for (int i = 0; i < 100 && ended.empty() && !sm->hud()->choices_showing; ++i) sm->on_next_pressed();
  }

  // Declared before the tree, so the seeds are fixed before any node is built.
  const game::harness::FixedSeeds seeds{777};
  fw::SceneTree tree;
  game::StoryManager* sm = nullptr;
  std::vector<Ended> ended;
};

}  // namespace storytest

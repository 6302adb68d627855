// StoryDemo: a developer screen that reads the story screen by itself up to a moment worth a
// picture (a line being typed out, a scene's choices, the backlog, an ending card) and holds
// it there. The screenshot script photographs these.
#pragma once

#include <string>
#include <vector>

#include "framework/scene/Node.h"
#include "framework/scene/SceneRegistry.h"

namespace game {

class StoryScreen;

class StoryDemo : public fw::Node {
 public:
  enum class Moment { Reveal, Choices, Backlog, Ending };

  explicit StoryDemo(Moment moment) : fw::Node("StoryDemo"), moment_(moment) {}

  // The demo screens: game/demos/StoryDemo/reveal, .../choices, .../backlog and .../ending.
  static void register_in(fw::SceneRegistry& registry);

  void enter_tree() override;
  void process(double dt) override;

 private:
  Moment moment_;
  bool done_ = false;
  int steps_ = 0;
  std::size_t taken_ = 0;
};

}  // namespace game

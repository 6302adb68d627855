// Intro: the boot screen. On entering it hands the build's version and developer flag and the
// story's starting point to Globals, then switches straight (without the fade) to the
// disclaimer. It is never drawn: the switch happens at the end of its first frame.
#pragma once

#include <string>

#include "framework/scene/Node.h"
#include "framework/scene/SceneRegistry.h"

namespace game {

class Intro : public fw::Node {
 public:
  static constexpr const char* kId = "game/intro/Intro";
  static constexpr const char* kDisclaimer = "game/intro/Disclaimer";

  // What the build says about itself; the executable sets it once from its build options and
  // command line before the first screen.
  struct Build {
    std::string version_code = "0.1.20";
    bool developer = false;
  };
  static Build& build();

  Intro();

  std::string version_code;
  bool developer = false;
  // Where a new save's story begins.
  static constexpr const char* kStartingScene = "prologue";
  static constexpr const char* kStartingArc = "sofia";

  void enter_tree() override;

  static void register_in(fw::SceneRegistry& registry);
};

// dummy_scene: a relay that goes straight (without the fade) to the walkthrough screen.
class DummyScene : public fw::Node {
 public:
  static constexpr const char* kId = "game/dummy_scene";
  DummyScene() : fw::Node("dummy_scene") {}
  void enter_tree() override;
};

}  // namespace game

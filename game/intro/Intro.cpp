/*
 * Copies the build's settings and the story's start into Globals on entry and moves on to the next
 * screen; build() holds one shared Build that the constructor copies, so it has to be filled in
 * before an Intro is made.
 */
#include "game/intro/Intro.h"

#include <memory>

#include "framework/core/Log.h"
#include "framework/scene/SceneTree.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/intro/Disclaimer.h"

namespace game {

Intro::Build& Intro::build() {
  static Build b;
  return b;
}

Intro::Intro() : fw::Node("Intro"), version_code(build().version_code), developer(build().developer) {}

void Intro::enter_tree() {
  Globals& g = globals();
  g.version = version_code;
  g.developer_version = developer;
  g.starting_scene = kStartingScene;
  g.starting_arc = kStartingArc;
  if (developer) g.version_name = "dev";
  tree()->change_scene_to(kDisclaimer);
}

void DummyScene::enter_tree() {
  // The registry is asked first, so an unregistered walkthrough ends in a warning here rather than
  // in a request for an unknown screen.
  if (!tree()->registry().has(Globals::path_walkthrough)) {
    fw::log::warn(std::string("dummy_scene: no screen '") + Globals::path_walkthrough + "' to relay to");
    return;
  }
  tree()->change_scene_to(Globals::path_walkthrough);
}

void Intro::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [] { return std::make_unique<Intro>(); });
  registry.add(DummyScene::kId, [] { return std::make_unique<DummyScene>(); });
  Disclaimer::register_in(registry);
}

}  // namespace game

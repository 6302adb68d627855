/*
 * Asks whether to play the tutorial and leaves for one of two screens. ready connects the prompt's
 * done signal to on_done before it shows the question; No leads to the main game, Yes sets
 * walkthrough_mode and leads to the walkthrough.
 */
#include "game/tutorial_option.h"

#include "framework/core/Log.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/DialogLook.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/Prompt.h"

namespace game {

tutorial_option::tutorial_option(std::string name) : fw::Control(std::move(name)) {}

Prompt* tutorial_option::prompt() const { return find_as<Prompt>("Prompt"); }

void tutorial_option::ready() {
  Prompt* p = prompt();
  if (!p) {
    fw::log::error("the tutorial offer has no prompt");
    return;
  }
  p->done.connect([this](const fw::Value& code, bool yes) { on_done(code, yes); }, this);
  p->change_title("In Game Tutorial");
  p->show_prompt("tutorial", "Do you want to play in game tutorial?", false, "Yes", "No");
}

void tutorial_option::on_done(const fw::Value&, bool yes) {
  Globals& g = globals();
  if (!yes) {
    g.change_scene(Globals::path_main_game);
    return;
  }
  g.walkthrough_mode = true;
  // Without a tree there is no registry to ask, so the check is skipped and the change is tried
  // anyway.
  if (tree() && !tree()->registry().has(Globals::path_walkthrough)) {
    // Without the walkthrough screen the offer stays; asking again lets the player choose No.
    fw::log::warn(std::string("no walkthrough screen '") + Globals::path_walkthrough + "' to open");
    // Taken back because the player may now answer No, and that branch does not touch the flag.
    g.walkthrough_mode = false;
    if (Prompt* p = prompt())
      p->show_prompt("tutorial", "Do you want to play in game tutorial?", false, "Yes", "No");
    return;
  }
  g.change_scene(Globals::path_walkthrough);
}

std::unique_ptr<fw::Node> tutorial_option::build_scene(fw::SceneRegistry& registry) {
  auto screen = std::make_unique<tutorial_option>();
  screen->set_rect({{0, 0}, look::kScreen});
  screen->set_mouse_filter(fw::MouseFilter::Ignore);
  // The shop the player is about to enter, behind the question.
  make::image(*screen, "Backdrop", "assets/ui/shop/background.png", {{0, 0}, look::kScreen});
  make::image(*screen, "Counter", "assets/ui/shop/counter_front.png", {{0, 650}, {1920, 430}});
  if (std::unique_ptr<fw::Node> p = registry.instance(Prompt::kId)) {
    // prompt() finds the child by this name; without it ready logs an error and asks nothing.
    p->set_name("Prompt");
    screen->add_child(std::move(p));
  }
  return screen;
}

void tutorial_option::register_in(fw::SceneRegistry& registry) {
  // The registry is captured by reference and asked for the prompt when the screen is built, so
  // the prompt may be registered after this screen.
  registry.add(kId, [&registry] { return build_scene(registry); });
}

}  // namespace game

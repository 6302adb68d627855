/*
 * Sets up the game without a window and plays it by hand-made input. A Harness fixes the seeds,
 * makes a temporary data folder, registers the scenes and then starts the services and input
 * handler it was asked for. A Driver pushes events into a tree and runs frames between them; it
 * needs a tree from drive() or its constructor before any other call.
 */
#include "game/harness/Harness.h"

#include <stdlib.h>

#include <system_error>
#include <utility>

#include "framework/core/Rng.h"
#include "framework/scene/InputEvent.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Control.h"
#include "framework/ui/Gui.h"
#include "game/Registry.h"
#include "game/Services.h"

namespace game::harness {

FixedSeeds::FixedSeeds(std::uint64_t seed) { fw::Rng::fix_seeds(seed); }
// This lifts the fix altogether and does not bring back an earlier seed, so lifetimes should not
// be nested.
FixedSeeds::~FixedSeeds() { fw::Rng::fix_seeds(std::nullopt); }

TempFolder::TempFolder(const std::string& stem) {
  // mkdtemp writes the final name over the X's, so it needs a writable string of its own. On
  // failure path_ stays empty.
  std::string templ = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
  if (::mkdtemp(templ.data())) path_ = templ;
}

TempFolder::~TempFolder() {
  // With an error code, a file that can't be removed does not throw out of the destructor.
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

Harness::Harness(const Options& options)
    : seeds_(options.seed), folder_(options.folder), own_tree_(std::make_unique<fw::SceneTree>()) {
  tree_ = own_tree_.get();
  start(options);
}

Harness::Harness(fw::SceneTree& tree, const Options& options)
    : seeds_(options.seed), folder_(options.folder), tree_(&tree) {
  start(options);
}

void Harness::start(const Options& options) {
  register_all(tree_->registry());
  // Services over an empty path would write the game's files wherever the program runs.
  if (!folder_.ok()) return;
  if (options.services) services_ = std::make_unique<Services>(*tree_, folder_.path());
  if (options.gui) {
    tree_->input_map().add_default_actions();
    gui_ = std::make_unique<fw::Gui>(*tree_);
  }
}

Harness::~Harness() { close(); }

void Harness::close() {
  // The input handler goes first, then the services, both while the tree still exists. A second
  // call finds empty pointers and does nothing.
  gui_.reset();
  services_.reset();
}

void Driver::drive(fw::SceneTree& tree, std::function<void()> step) {
  driven_ = &tree;
  step_ = std::move(step);
}

void Driver::frames(int n) {
  for (int i = 0; i < n; ++i) {
    if (step_)
      step_();
    else
      driven_->frame(kFrame);
  }
}

fw::Vec2 Driver::centre(const fw::Control* c) const {
  // Layout is brought up to date first; otherwise a control just added or moved could report an
  // old place.
  fw::Gui::update_layout(driven_->root());
  return c->get_global_rect().center();
}

void Driver::move(fw::Vec2 to) {
  // The event carries the step from the last position, so pointer_ is updated only afterwards.
  driven_->push_input(fw::InputEvent::mouse_motion(to, to - pointer_));
  pointer_ = to;
  frames(1);
}

void Driver::press(fw::Vec2 at) {
  move(at);
  driven_->push_input(fw::InputEvent::mouse_button(at, true));
  frames(1);
}

void Driver::release(fw::Vec2 at) {
  move(at);
  driven_->push_input(fw::InputEvent::mouse_button(at, false));
  frames(1);
}

// Four frames in all, with the button down for two of them: one after the press and one for the
// move inside release().
void Driver::click(fw::Vec2 at) {
  press(at);
  release(at);
}

void Driver::hold(const fw::Control* c, int held_frames) {
  const fw::Vec2 at = centre(c);
  move(at);
  // The button event is pushed directly because press() would add a frame of its own to
  // held_frames.
  driven_->push_input(fw::InputEvent::mouse_button(at, true));
  frames(held_frames);
  driven_->push_input(fw::InputEvent::mouse_button(at, false));
  frames(1);
}

void Driver::drag(fw::Vec2 from, fw::Vec2 to) {
  press(from);
  // Twelve equal steps: a drag of 120 moves 10 a frame, so the code under test sees motion and not
  // one jump.
  for (int i = 1; i <= 12; ++i) move(fw::lerp(from, to, i / 12.0));
  release(to);
}

void Driver::key(int code, bool alt) {
  fw::InputEvent down = fw::InputEvent::key_event(code, true);
  down.alt = alt;
  driven_->push_input(down);
  frames(1);
  fw::InputEvent up = fw::InputEvent::key_event(code, false);
  up.alt = alt;
  driven_->push_input(up);
  frames(1);
}

}  // namespace game::harness

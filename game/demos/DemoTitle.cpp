/*
 * Shows the title on a see-through window and saves a picture of it on request. The transparency
 * is a setting of the display server and outlives this screen, so enter_tree remembers the earlier
 * value and exit_tree puts it back. In between, input turns the accept key into a call to capture,
 * which leaves the picture to Globals and reports the file name in the status label.
 */
#include "game/demos/DemoTitle.h"

#include <iostream>

#include "framework/app/DisplayServer.h"
#include "framework/core/Rng.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Build.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {
using namespace fw::build;
using fw::Rect2;
using fw::Vec2;
}  // namespace

DemoTitle::DemoTitle(std::string name) : fw::Control(std::move(name)) {
  set_size({1920, 1080});
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void DemoTitle::enter_tree() {
  status_ = find_as<fw::Label>("Status");
  // The window shows through wherever the title draws nothing; it is given back on leaving.
  was_transparent_ = fw::display_server().transparent_background();
  // The earlier value has to be read before this call; afterwards it would read as true, and
  // leaving the screen would not restore an opaque window.
  fw::display_server().set_transparent_background(true);
  fw::Rng::global().randomize();
}

void DemoTitle::exit_tree() { fw::display_server().set_transparent_background(was_transparent_); }

void DemoTitle::input(const fw::InputEvent& event) {
  fw::SceneTree* t = tree();
  // Echo events come from a key being held down; letting them through would write one picture
  // after another until it is released.
  if (!t || !event.pressed || event.echo || !t->input_map().event_matches(event, "ui_accept")) return;
  // Printed before the attempt, so the line shows that the key was received and not that a file
  // was written. endl flushes it at once for a script reading the output.
  std::cout << "captured" << std::endl;
  capture();
}

std::filesystem::path DemoTitle::capture() {
  // Taken and written as every screenshot is; the window's transparent background keeps its
  // alpha in the picture.
  if (!Services::running()) return {};
  // An empty path stands for failure, both here and when the services are not running, and is
  // passed on to the caller.
  std::filesystem::path file = globals().screenshot();
  // status_ is null until the screen has entered a tree, so capture can be called earlier and
  // still return its file. After a failed capture the label keeps its previous text.
  if (status_ && !file.empty()) status_->set_text("Saved as " + file.filename().string());
  return file;
}

std::unique_ptr<fw::Node> DemoTitle::build() {
  // The status label is built without text and stays blank until a capture succeeds; enter_tree
  // finds it by its name.
  auto page = std::make_unique<DemoTitle>();
  // Only the title itself draws: everything around it is the window's own background.
  add_children(*page, {sprite("Icon", {.position = Vec2{960, 330}, .texture = "assets/icon.png"}),
                       label("Title", {.rect = Rect2(0, 500, 1920, 150),
                                       .text = "Ramen Counter",
                                       .align = fw::HAlign::Center,
                                       .font_size = type::h1 * 2,
                                       .font_color = palette::cream,
                                       .font = "title",
                                       .outline = Outline{10, palette::ink}}),
                       label("Hint", {.rect = Rect2(0, 690, 1920, 60),
                                      .text = "Press Enter to capture the title with its transparency",
                                      .align = fw::HAlign::Center,
                                      .font_size = type::body,
                                      .font_color = palette::gold,
                                      .outline = Outline{4, palette::ink}}),
                       label("Status", {.rect = Rect2(0, 760, 1920, 60),
                                        .align = fw::HAlign::Center,
                                        .font_size = type::small,
                                        .font_color = palette::cream,
                                        .outline = Outline{4, palette::ink}})});
  return page;
}

void DemoTitle::register_in(fw::SceneRegistry& registry) { registry.add(kId, build); }

}  // namespace game

/*
 * Sets up a full-size control that ignores the mouse and builds a page from it, with a backdrop
 * and a card listing its fields; build() is the factory handed to the registry under kId.
 */
#include "game/main/main.h"

#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Build.h"
#include "game/demos/DevPage.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {
using namespace fw::build;
using fw::Rect2;
}  // namespace

main::main(std::string name) : fw::Control(std::move(name)) {
  set_size({1920, 1080});
  set_mouse_filter(fw::MouseFilter::Ignore);
}

std::unique_ptr<fw::Node> main::build() {
  auto page = std::make_unique<main>();
  // The text is put together once, from the new page's default values, so later changes to the
  // fields do not reach the card. The casts drop fractions: an interval of 1.0 reads "1 s", and
  // 1.9 would too.
  const std::string fields =
      "Active ingredient: none\nInterval: " + std::to_string(static_cast<int>(page->interval)) +
      " s\nElapsed: " + std::to_string(static_cast<int>(page->elapsed)) + " s";
  add_children(*page, {dev_page::backdrop("Main element", "the game's main element and what it keeps")});
  add_children(*page, {panel("Card", {.rect = Rect2(660, 300, 600, 360)},
                             {label("Fields", {.rect = Rect2(48, 40, 504, 280),
                                               .text = fields,
                                               .valign = fw::VAlign::Center,
                                               .font_size = type::body,
                                               .font_color = palette::ink})})});
  return page;
}

void main::register_in(fw::SceneRegistry& registry) { registry.add(kId, build); }

}  // namespace game

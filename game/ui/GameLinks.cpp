/*
 * Builds one button for each row of kPages, and a press opens that row's address. build() makes
 * the whole set, and enter_tree() then shows only the buttons whose address is filled in. The
 * addresses are read from the running Services on entry and again on a press, not at build time.
 */
#include "game/ui/GameLinks.h"

#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Build.h"
#include "game/Services.h"
#include "game/system/Links.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {

using namespace fw::build;

// Each button and the field of Links it opens.
struct Page {
  const char* button;
  const char* caption;
  // A pointer to member rather than a string: the row names the field to read, and the Links
  // object is supplied later, when a button is shown or pressed.
  std::string Links::*address;
};
const Page kPages[] = {
    {"Itch", "Game page", &Links::itch_link},
    {"Patreon", "Support us", &Links::patreon_link},
    {"Discord", "Community", &Links::discord_link},
    {"Twitter", "News", &Links::twitter_link},
};

}  // namespace

GameLinks::GameLinks(std::string name, bool column) : fw::BoxContainer(std::move(name), column) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

// Buttons are found by the names build() gave them. With no Services or no Links running, the test
// is false and all of them are hidden.
void GameLinks::enter_tree() {
  Services* s = Services::running();
  for (const Page& p : kPages)
    if (auto* b = find_as<fw::Control>(p.button))
      b->set_visible(s && s->links && !(s->links->*p.address).empty());
}

std::unique_ptr<fw::Node> GameLinks::build(bool column) {
  auto links = std::make_unique<GameLinks>("GameLinks", column);
  links->set_separation(space::s);
  for (const Page& p : kPages) {
    auto b = button(p.button, {.min_size = fw::Vec2(column ? 260 : 170, 64),
                               .on_pressed =
                                   [address = p.address] {
                                     // These buttons play no click: the browser is the answer.
                                     if (Services* s = Services::running(); s && s->links)
                                       s->links->open(s->links->*address);
                                   },
                               .text = p.caption,
                               .font_size = type::small});
    look::secondary(*b);
    links->add_child(std::move(b));
  }
  return links;
}

void GameLinks::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [] { return build(); });
}

}  // namespace game

// Links: the four outside pages of the game (its store page, the maker's patronage page, the
// community chat and the social feed), as the build was configured with them, and the one way
// the game opens an address in the player's browser. An address left empty in the build has no
// button anywhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/scene/Node.h"

namespace game {

class Links : public fw::Node {
 public:
  Links();

  std::string itch_link;
  std::string patreon_link;
  std::string discord_link;
  std::string twitter_link;

  // Opens `url` in the browser. False for an empty address or one the platform refuses.
  bool open(const std::string& url);

  // How an address reaches the browser: the platform's opener unless replaced (tests record
  // the addresses instead of starting a browser).
  std::function<bool(std::string_view)> opener;
};

}  // namespace game

/*
 * Copies the configured addresses into the node and hands a non-empty one to a replaceable opener,
 * returning its answer.
 */
#include "game/system/Links.h"

#include "framework/core/Log.h"
#include "framework/io/OpenUrl.h"
#include "game/system/LinksConfig.h"

namespace game {

Links::Links()
    : fw::Node("Links"),
      itch_link(RC_ITCH_LINK),
      patreon_link(RC_PATREON_LINK),
      discord_link(RC_DISCORD_LINK),
      twitter_link(RC_TWITTER_LINK),
      opener([](std::string_view url) { return fw::OpenUrl::open(url); }) {}

bool Links::open(const std::string& url) {
  if (url.empty()) {
    fw::log::warn("no address to open: this build has none for that page");
    return false;
  }
  // With opener emptied this gives false, where calling it would throw std::bad_function_call.
  return opener && opener(url);
}

}  // namespace game

// Who the running application is. The framework names nothing by itself: the messages it shows
// the player, its data folder and the environment variables it reads all come from the identity
// the executable hands it at start-up, before anything else runs.
#pragma once

#include <string>
#include <string_view>

namespace fw {

struct AppIdentity {
  std::string name = "The game";    // for the player: window title, message boxes, refusals
  std::string folder = "game";      // file-system name: the data folder, the installed resources
  std::string env_prefix = "GAME";  // environment variables are PREFIX_NAME (PREFIX_LOG, ...)

  // The full name of the environment variable `suffix` ("LOG" -> "GAME_LOG").
  std::string env_name(std::string_view suffix) const;
  // Its value, or null when it is unset.
  const char* env(std::string_view suffix) const;
};

// The identity in use (the defaults above until one is set).
const AppIdentity& app_identity();
// Sets it; the log then takes its level from the new PREFIX_LOG.
void set_app_identity(AppIdentity identity);

}  // namespace fw

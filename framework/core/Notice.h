// Notices for the player about trouble the game cannot mend by itself (a folder in the way of a
// save, say). They must reach the player even before any screen exists, so the framework only
// routes them: the executable installs a handler (a message box), and until one is installed a
// notice goes to the log. Each notice is told once per run, however often the trouble recurs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fw::notice {

using Handler = std::function<void(std::string_view text)>;

// Installs the handler that shows notices to the player; an empty one restores the default
// (the log). Returns the previous handler.
Handler set_handler(Handler handler);

// Tells the player `text` unless a notice with the same `key` was told already in this run.
// Every call is logged as a warning. Returns true when the notice was shown now.
bool tell_once(std::string_view key, std::string_view text);

// Forgets which notices were told (for tests).
void forget_told();

}  // namespace fw::notice

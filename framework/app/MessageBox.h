// Telling the player something in a window of its own (SDL's message box). A game started from
// a desktop entry has no terminal, so whatever stops it from starting, or a problem it cannot
// mend by itself, must be shown this way as well as written on standard error. Works before any
// window or screen exists.
#pragma once

#include <string>
#include <string_view>

namespace fw {

// True when a message box can be shown: a display is there (X or Wayland) and SDL's video
// driver is not one that draws nowhere (offscreen, dummy), as in tests and headless runs.
bool can_show_message_boxes();

enum class BoxKind { Error, Warning };

// Shows `text` under `title` in a message box when one can be shown; false otherwise.
bool show_message_box(BoxKind kind, const std::string& title, std::string_view text);

// Why the game cannot start: the line "PROGRAM: TEXT" on standard error, and the same text in an
// error box titled `title` when a display is there.
void tell_startup_failure(const std::string& program, const std::string& title, std::string_view text);

}  // namespace fw

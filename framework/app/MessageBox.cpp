/*
 * Decides from the environment whether a message box can appear, shows it through SDL, and reports
 * start-up failures on standard error too.
 */
#include "framework/app/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/core/Log.h"

namespace fw {

bool can_show_message_boxes() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

bool show_message_box(BoxKind kind, const std::string& title, std::string_view text) {
  if (!can_show_message_boxes()) return false;
  const Uint32 flags = kind == BoxKind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
  // A string_view need not end in a null character, which SDL's C interface requires.
  const std::string message(text);
  return SDL_ShowSimpleMessageBox(flags, title.c_str(), message.c_str(), nullptr) == 0;
}

void tell_startup_failure(const std::string& program, const std::string& title, std::string_view text) {
  // Escaped for the terminal line only; the box gets the text as it is. The line is flushed first
  // because the box blocks until it is dismissed.
  const std::string line = log::escape(text);
  std::fprintf(stderr, "%s: %s\n", program.c_str(), line.c_str());
  std::fflush(stderr);
  show_message_box(BoxKind::Error, title, text);
}

}  // namespace fw

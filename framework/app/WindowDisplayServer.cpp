/*
 * Applies full-screen and pointer requests to an SDL window it borrows and does not destroy. It
 * owns one cursor, replaced by each successful `set_cursor_image` and freed at the end.
 */
#include "framework/app/WindowDisplayServer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "framework/core/Log.h"
#include "framework/io/Resources.h"
#include "framework/render/MissingAssets.h"

namespace fw {

// Must run while SDL's video system is still up, since it hands the pointer back to the default
// cursor before freeing its own.
WindowDisplayServer::~WindowDisplayServer() {
  if (cursor_handle_) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(cursor_handle_);
  }
}

void WindowDisplayServer::set_fullscreen(bool on) {
  fullscreen_ = on;
  if (!window_) return;
  // Desktop full screen: no mode switch, so toggling is instant and the desktop is untouched.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log::warn(std::string("cannot switch full screen: ") + SDL_GetError());
}

bool WindowDisplayServer::fullscreen() const {
  if (!window_) return fullscreen_;
  // Asks the window rather than `fullscreen_`, which holds the last request even when the switch
  // failed. The desktop full-screen flag includes this bit, so the test covers it.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool WindowDisplayServer::set_cursor_image(const std::string& resource_path, Vec2 hotspot) {
  SDL_Surface* image = IMG_Load(Resources::resolve(resource_path).c_str());
  if (!image) {
    MissingAssets::report("cursor image", resource_path);
    return false;
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(image, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
  // The cursor has its own copy of the pixels, so the surface can go whether or not creation
  // succeeded.
  SDL_FreeSurface(image);
  if (!cursor) {
    log::warn(std::string("cannot use ") + resource_path + " as the pointer: " + SDL_GetError());
    return false;
  }
  // The new cursor is made active before the old one is freed, so the one in use is not destroyed.
  // On the failures above, the previous cursor and `cursor_` stay unchanged.
  SDL_SetCursor(cursor);
  if (cursor_handle_) SDL_FreeCursor(cursor_handle_);
  cursor_handle_ = cursor;
  cursor_ = resource_path;
  return true;
}

}  // namespace fw

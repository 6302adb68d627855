// WindowDisplayServer: the DisplayServer of a real SDL window — full screen (on the desktop's
// resolution) on and off at run time, the game's own mouse pointer, the canvas size.
#pragma once

#include "framework/app/DisplayServer.h"

typedef struct SDL_Window SDL_Window;
typedef struct SDL_Cursor SDL_Cursor;

namespace fw {

class WindowDisplayServer : public DisplayServer {
 public:
  explicit WindowDisplayServer(SDL_Window* window) : window_(window) {}
  ~WindowDisplayServer() override;

  void set_fullscreen(bool on) override;
  bool fullscreen() const override;
  // Loads the image as the arrow pointer. A missing image is logged and the system pointer
  // stays; returns false then.
  bool set_cursor_image(const std::string& resource_path, Vec2 hotspot) override;
  bool has_window() const override { return true; }

 private:
  SDL_Window* window_;
  SDL_Cursor* cursor_handle_ = nullptr;
};

}  // namespace fw

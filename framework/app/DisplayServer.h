// DisplayServer: what the game asks of the window — full screen on or off, the mouse cursor
// image, a transparent background. The active one is reached through `display_server()`;
// without a window (headless runs, tests) it keeps the requested state so it can be read back.
#pragma once

#include <string>

#include "framework/core/Math.h"

namespace fw {

class DisplayServer {
 public:
  virtual ~DisplayServer();

  virtual void set_fullscreen(bool on) { fullscreen_ = on; }
  virtual bool fullscreen() const { return fullscreen_; }
  // Installs the image at `resource_path` as the arrow pointer, hot spot in image pixels.
  virtual bool set_cursor_image(const std::string& resource_path, Vec2 hotspot) {
    cursor_ = resource_path;
    return true;
  }
  const std::string& cursor_image() const { return cursor_; }
  virtual void set_transparent_background(bool on) { transparent_ = on; }
  bool transparent_background() const { return transparent_; }
  // Size of the logical canvas every screen is laid out in.
  virtual Vec2 canvas_size() const { return {1920, 1080}; }
  virtual bool has_window() const { return false; }

 protected:
  bool fullscreen_ = false;
  bool transparent_ = false;
  std::string cursor_;
};

DisplayServer& display_server();
void set_display_server(DisplayServer* server);  // null restores the headless default

}  // namespace fw

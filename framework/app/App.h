// App: the running game — one SceneTree and the backend it is shown on. `run` is the main
// loop (fixed 1/60 s frames, paced by the backend's clock); `step` runs exactly one frame and
// is what tests call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/app/AppBackend.h"
#include "framework/app/FramePacer.h"
#include "framework/core/Signal.h"
#include "framework/scene/SceneTree.h"

namespace fw {

class App {
 public:
  explicit App(std::unique_ptr<AppBackend> backend);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  SceneTree& tree() { return *tree_; }
  AppBackend& backend() { return *backend_; }
  template <typename T>
  T* backend_as() {
    return dynamic_cast<T*>(backend_.get());
  }

  // Opens the backend (window, sound). False when it cannot run; the reason is logged.
  bool open();
  bool is_open() const { return open_; }

  // One whole frame: input, the tree's frame of 1/60 s, drawing.
  void step();
  // The main loop. Stops when the player quits, `quit` is called, or after `max_frames`
  // frames (0 = no limit). Returns the exit code.
  int run(std::uint64_t max_frames = 0);
  void quit(int code = 0);
  bool quitting() const { return quit_; }

  // Frames run so far by this app.
  std::uint64_t frames() const { return frames_; }
  // Frames per second over the last full second of running.
  double fps() const { return fps_; }

  // Called by backends when the window loses the keyboard/mouse focus: held actions are
  // released and `focus_lost` is raised (the controls cancel drags and held buttons on it).
  void notify_focus_lost();

  // The current frame as an upright image of the canvas (see AppBackend::capture).
  std::optional<Image> capture() { return backend_->capture(*tree_); }

  Signal<> focus_lost;
  // Raised as each frame starts, before its input is read, with the number it will have.
  Signal<std::uint64_t> frame_started;
  // Raised after each frame of the tree, with the frame's number (1 for the first), whether
  // or not it is drawn.
  Signal<std::uint64_t> frame_done;
  // Raised after each frame has been drawn, with the frame's number (1 for the first).
  Signal<std::uint64_t> frame_presented;

  // Developer behaviour at run time (the developer overlay, the debug log): the build's
  // default, or --developer.
  bool developer() const { return developer_; }
  void set_developer(bool on) { developer_ = on; }

  // The app currently running, if any (for services that must reach the window).
  static App* current();

 private:
  void draw();
  void count_fps(double now);

  std::unique_ptr<AppBackend> backend_;
  std::unique_ptr<SceneTree> tree_;
  FramePacer pacer_;
  bool open_ = false;
  bool developer_ = false;
  bool quit_ = false;
  int exit_code_ = 0;
  std::uint64_t frames_ = 0;
  double fps_ = 0.0;
  double fps_window_start_ = -1.0;
  std::uint64_t fps_window_frames_ = 0;
};

}  // namespace fw

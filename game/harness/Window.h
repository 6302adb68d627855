// A real window for the benchmarks, set up as the game's own start-up sets it: SDL's offscreen
// driver when no display is set and no sound device, the game's identity (so its environment
// variables, RAMEN_COUNTER_RENDERER and the rest, are read), the real sizes of images and text
// for layout, the game's look, and the headless harness (services over a temporary data
// folder, fixed seeds, every identifier registered, the controls' input handler) on the
// window's tree.
#pragma once

#include <memory>

#include "framework/app/App.h"
#include "framework/app/WindowedBackend.h"
#include "framework/render/AssetMetrics.h"
#include "game/harness/Harness.h"

namespace game::harness {

struct WindowOptions {
  fw::WindowedBackend::Options window{};
  const char* renderer = nullptr;  // the renderer to use unless the environment names one
  Options game{.gui = true};
};

class Window {
 public:
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False when no window could be opened or no data folder made.
  bool ok() const { return harness_ && harness_->ok(); }
  fw::App& app() { return *app_; }
  fw::WindowedBackend& backend() { return *backend_; }
  fw::SceneTree& tree() { return app_->tree(); }
  Harness& harness() { return *harness_; }

  // The shop of a fresh normal play-through at its first order (start_shop: the walk-in and the
  // order line run headless, undrawn), drawn a few times (warm_up: images loaded and
  // stretched before timing).
  void open_shop() {
    start_shop();
    warm_up();
  }
  void start_shop();
  void warm_up();

 private:
  fw::AssetMetrics metrics_;
  std::unique_ptr<fw::App> app_;
  fw::WindowedBackend* backend_ = nullptr;
  std::unique_ptr<Harness> harness_;
};

}  // namespace game::harness

/*
 * Opens a real window and puts a Harness on its tree. The environment, identity and metrics are
 * set before the backend and app are made, and the harness comes last because it borrows the app's
 * tree. Teardown runs the other way.
 */
#include "game/harness/Window.h"

#include <stdlib.h>

#include "framework/core/AppIdentity.h"
#include "framework/render/Canvas.h"
#include "framework/render/PixelMemory.h"
#include "game/Globals.h"
#include "game/Identity.h"
#include "game/Services.h"
#include "game/ui/HouseStyle.h"

namespace game::harness {

Window::Window(const WindowOptions& options) {
  // SDL's large blocks where the game's executable keeps them, so what is measured here is
  // what the game does.
  fw::pixel_memory::install_for_sdl();
  fw::set_app_identity(identity());
  ::setenv("SDL_VIDEODRIVER", ::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The final 0 keeps a value already in the environment, so the caller's renderer is only a
  // default.
  if (options.renderer) ::setenv(identity().env_name("RENDERER").c_str(), options.renderer, 0);
  fw::set_metrics(&metrics_);
  auto backend = std::make_unique<fw::WindowedBackend>(options.window);
  // The app takes ownership on the next line; this plain pointer stays for backend().
  backend_ = backend.get();
  app_ = std::make_unique<fw::App>(std::move(backend));
  if (!app_->open()) return;
  HouseStyle::install();
  harness_ = std::make_unique<Harness>(app_->tree(), options.game);
}

Window::~Window() {
  harness_.reset();
  app_.reset();
  // The global pointer refers to a member of this object, so it is cleared before that member
  // goes.
  fw::set_metrics(nullptr);
}

void Window::start_shop() {
  Globals& g = globals();
  g.reset_global();
  g.game_mode("normal");
  fw::SceneTree& t = tree();
  t.set_current_scene("game/Map");
  // 480 frames of 1/60 s, eight seconds of game time, run without drawing.
  for (int i = 0; i < 8 * 60; ++i) t.frame(1.0 / 60.0);
}

void Window::warm_up() {
  for (int i = 0; i < 3; ++i) app_->step();
}

}  // namespace game::harness

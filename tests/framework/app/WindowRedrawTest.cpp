// The real window on SDL's offscreen driver with the software renderer: a changing frame draws
// and sends only the part of the window that changed, and what the window shows after many
// such frames is what a whole redraw of the same frame shows.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/App.h"
#include "framework/app/WindowedBackend.h"
#include "framework/core/AppIdentity.h"
#include "framework/render/Canvas.h"
#include "framework/scene/CanvasItem.h"

namespace {

using fw::Color;
using fw::Rect2;

// Keeps an environment variable set for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
    if (const char* old = ::getenv(name_.c_str())) old_ = old, had_ = true;
    ::setenv(name_.c_str(), value, 1);
  }
  ~ScopedEnv() {
    if (had_)
      ::setenv(name_.c_str(), old_.c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::string old_;
  bool had_ = false;
};

// A counter top with a ticking readout, a sliding ticket and a pulsing translucent badge.
class Shopfront : public fw::Node2D {
 public:
  Shopfront() : Node2D("Shopfront") {}
  void draw(fw::Canvas& c) override {
    c.draw_texture("assets/ui/shop/background.png", Rect2(0, 0, 1920, 1080));
    c.fill_rounded_rect(Rect2(1400, 200, 300, 120), 24, Color(1, 1, 1, 0.85));
    if (moving) {
      c.fill_rounded_rect(Rect2(1420, 230, 8.0 * ticks, 20), 10, Color(0.9, 0.3, 0.2));
      c.draw_texture("assets/icon.png", Rect2(200 + 11.0 * ticks, 600, 180, 180));
      c.fill_circle({900, 300}, 40 + (ticks % 7), Color(0.2, 0.6, 1.0, 0.5));
    }
    fw::TextStyle style;
    style.size = 48;
    c.draw_text(std::to_string(ticks / 3), {1450, 250}, style);
  }
  bool moving = true;
  int ticks = 0;
};

std::vector<std::uint8_t> window_pixels(SDL_Window* window) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  std::vector<std::uint8_t> out;
  if (!s) return out;
  SDL_LockSurface(s);
  const auto* base = static_cast<const std::uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y) out.insert(out.end(), base + y * s->pitch, base + y * s->pitch + s->w * 4);
  SDL_UnlockSurface(s);
  return out;
}

TEST(WindowRedraw, AChangingFrameRedrawsItsChangesOnlyAndShowsTheWholePicture) {
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  ScopedEnv renderer(fw::app_identity().env_name("RENDERER"), "software");
  auto owned = std::make_unique<fw::WindowedBackend>();
  fw::WindowedBackend* window = owned.get();
  fw::App app(std::move(owned));
  ASSERT_TRUE(app.open());
  ASSERT_EQ(window->renderer_kind(), fw::RendererKind::Software);
  auto* shop = app.tree().root()->add<Shopfront>();

  app.step();
  const long long whole = 1280LL * 720;
  EXPECT_EQ(window->pixels_drawn(), whole) << "the first frame is drawn whole";
  long long most = 0;
  for (int i = 1; i <= 40; ++i) {
    shop->ticks = i;
    app.step();
    most = std::max(most, window->pixels_drawn());
  }
  EXPECT_EQ(window->frames_drawn(), 41);
  EXPECT_LT(most, whole / 4) << "a frame with a few small changes draws a small part of the window";

  // The last moving frame, and then the same picture without the moving parts.
  for (bool moving : {true, false}) {
    shop->moving = moving;
    app.step();
    const std::vector<std::uint8_t> piecemeal = window_pixels(window->window());
    window->invalidate();
    app.step();
    EXPECT_EQ(window->pixels_drawn(), whole);
    const std::vector<std::uint8_t> redrawn = window_pixels(window->window());
    ASSERT_EQ(piecemeal.size(), redrawn.size());
    ASSERT_FALSE(piecemeal.empty());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < piecemeal.size(); i += 4)
      differ += std::memcmp(&piecemeal[i], &redrawn[i], 3) != 0;
    EXPECT_EQ(differ, 0u) << (moving ? "while things move" : "after they left: no trails");
  }
  const long drawn = window->frames_drawn();
  app.step();
  EXPECT_EQ(window->frames_drawn(), drawn) << "an unchanged frame is not drawn";
}

}  // namespace

// Signage hung from strings above the counter, reaching far past the canvas's top edge, and a
// mat past its bottom and sides; it sways, so later frames are drawn in part.
class Overhang : public fw::Node2D {
 public:
  Overhang() : Node2D("Overhang") {}
  void draw(fw::Canvas& c) override {
    c.fill_rect(Rect2(-200, -600, 2320, 2280), Color(0.2, 0.5, 0.9));
    c.fill_rect(Rect2(600 + 7.0 * ticks, -500, 300, 700), Color(0.9, 0.2, 0.2));
    c.draw_line({700.0 + 5 * ticks, -400}, {760, 300}, 6, Color(1, 1, 1));
    c.fill_rect(Rect2(-100, 900 + 3.0 * ticks, 2120, 400), Color(0.9, 0.8, 0.1, 0.8));
  }
  int ticks = 0;
};

TEST(WindowRedraw, NothingShowsOnTheBarsAroundTheCanvas) {
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  ScopedEnv renderer(fw::app_identity().env_name("RENDERER"), "software");
  struct Case {
    const char* what;
    int width, height;
  };
  // Taller than the canvas (bars above and below) and wider (bars at the sides).
  const Case cases[] = {{"a tall window", 1000, 900}, {"a wide window", 1200, 500}};
  for (const Case& k : cases) {
    fw::WindowedBackend::Options options;
    options.width = k.width;
    options.height = k.height;
    auto owned = std::make_unique<fw::WindowedBackend>(options);
    fw::WindowedBackend* window = owned.get();
    fw::App app(std::move(owned));
    ASSERT_TRUE(app.open()) << k.what;
    auto* sign = app.tree().root()->add<Overhang>();
    int w = 0, h = 0;
    SDL_GetWindowSize(window->window(), &w, &h);
    ASSERT_EQ(w, k.width);
    ASSERT_EQ(h, k.height);
    const double scale = std::min(w / 1920.0, h / 1080.0);
    const long x0 = std::lround((w - 1920 * scale) / 2), x1 = std::lround((w + 1920 * scale) / 2);
    const long y0 = std::lround((h - 1080 * scale) / 2), y1 = std::lround((h + 1080 * scale) / 2);
    const std::uint32_t bars = 0x17120F;
    for (int frame = 0; frame < 5; ++frame) {
      sign->ticks = frame;
      app.step();
      EXPECT_GT(window->pixels_drawn(), 0) << k.what;
      const std::vector<std::uint8_t> px = window_pixels(window->window());
      ASSERT_EQ(px.size(), static_cast<std::size_t>(w) * h * 4);
      long on_bars = 0, bare_canvas = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
          const std::uint32_t rgb = static_cast<std::uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
          const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
          if (!inside && rgb != bars) ++on_bars;
          if (inside && rgb == bars) ++bare_canvas;
        }
      EXPECT_EQ(on_bars, 0) << k.what << ", frame " << frame << ": drawing on the bars";
      EXPECT_EQ(bare_canvas, 0) << k.what << ", frame " << frame << ": the canvas reaches its edges";
    }
  }
}

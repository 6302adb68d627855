// The screens in a real window on SDL's offscreen driver with the software renderer, as a fade
// draws them: the frame that starts a fade draws the whole screen again, under the veil.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "framework/app/App.h"
#include "framework/app/WindowedBackend.h"
#include "framework/core/AppIdentity.h"
#include "framework/render/SdlCanvas.h"
#include "game/Globals.h"
#include "game/SceneTransition.h"
#include "game/Services.h"
#include "game/harness/Harness.h"
#include "game/ui/HouseStyle.h"

namespace {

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

// After a while of play, the shop drawn whole again (as the frame that starts a fade draws it)
// finds the stretched copies of everything it shows still made: in the default window the
// copies of what the screen shows are kept whatever the copies' budget, so that frame does not
// make them all again at once.
TEST(FadeDrawing, TheShopDrawnWholeAgainAfterAWhileRemakesNoCopies) {
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  ScopedEnv renderer(fw::app_identity().env_name("RENDERER"), "software");
  auto owned = std::make_unique<fw::WindowedBackend>();
  fw::WindowedBackend* window = owned.get();
  fw::App app(std::move(owned));
  ASSERT_TRUE(app.open());
  ASSERT_EQ(window->renderer_kind(), fw::RendererKind::Software);
  game::HouseStyle::install();
  {
    game::harness::Harness harness(app.tree());
    ASSERT_TRUE(harness.ok());
    game::globals().game_mode("normal");
    ASSERT_TRUE(app.tree().set_current_scene(game::Globals::path_main_game));
    // Four seconds, longer than a copy no frame draws is kept: the customer walks in and
    // breathes, the first order comes.
    fw::ScaledTextures& copies = window->canvas()->scaled();
    for (std::uint64_t i = 0; i < fw::ScaledTextures::kKeepFrames + 60; ++i) app.step();
    window->invalidate();
    const std::uint64_t before = copies.made();
    app.step();
    // A few belong to what moves in that frame (the breath, the order's clock).
    EXPECT_LE(copies.made() - before, 6u);
    harness.close();
  }
}

// As the veil closes over the screen that is leaving, that screen is drawn once and held:
// the frames after draw only the veil and what lies above it, not the whole screen again
// under a veil a little darker each time. The arriving screen is drawn live as the veil lifts.
TEST(FadeDrawing, TheLeavingScreenIsHeldUnderTheClosingVeil) {
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  ScopedEnv renderer(fw::app_identity().env_name("RENDERER"), "software");
  auto owned = std::make_unique<fw::WindowedBackend>();
  fw::WindowedBackend* window = owned.get();
  fw::App app(std::move(owned));
  ASSERT_TRUE(app.open());
  ASSERT_EQ(window->renderer_kind(), fw::RendererKind::Software);
  game::HouseStyle::install();
  {
    game::harness::Harness harness(app.tree());
    ASSERT_TRUE(harness.ok());
    ASSERT_TRUE(app.tree().set_current_scene(game::Globals::path_menu));
    for (int i = 0; i < 10; ++i) app.step();
    window->invalidate();
    app.step();
    const std::size_t whole = window->commands_drawn();
    ASSERT_GT(whole, 20u);

    game::SceneTransition* fade = game::globals().transition();
    game::globals().change_scene(game::Globals::path_tutorial_option);
    std::size_t held_frames = 0, largest_held = 0;
    for (int i = 0; i < 120 && fade->anim()->current_animation() == "outro"; ++i) {
      const long drawn_before = window->frames_drawn();
      app.step();
      if (window->frames_drawn() == drawn_before) continue;
      if (fade->cover() <= 0 || fade->anim()->current_animation() != "outro") continue;
      // The first frame under the veil draws the screen whole, for the picture it holds.
      if (held_frames++ == 0) continue;
      largest_held = std::max(largest_held, window->commands_drawn());
    }
    EXPECT_GT(held_frames, 5u);
    EXPECT_LE(largest_held, 4u) << "a whole frame draws " << whole;

    // Lifting, the arriving screen is drawn live from its own items.
    ASSERT_EQ(fade->anim()->current_animation(), "intro");
    for (int i = 0; i < 3; ++i) app.step();
    EXPECT_GT(window->commands_drawn(), 10u);
    harness.close();
  }
}

}  // namespace

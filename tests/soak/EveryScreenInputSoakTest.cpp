// Random hands on every screen, panel and dialog of the game: every registered identifier is
// started in a headless app and given seeded random input — clicks and holds on its controls
// and anywhere, drags, right clicks, touches, keys (Escape, Enter, Space, Tab, arrows, digits,
// letters, F11), typed text, the window losing focus, the player closing the window — for a
// share of the frames. Whatever the hands open (menus, panels, dialogs, other screens) gets the
// same treatment. Nothing may crash or trip the sanitizers, every save slot on disk loads at
// every check, and nothing is written outside the data and home folders.
// 20,000 frames in every run; RC_SOAK_LONG=1 runs 500,000.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/App.h"
#include "framework/app/HeadlessBackend.h"
#include "framework/core/Rng.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Control.h"
#include "framework/ui/Gui.h"
#include "game/Globals.h"
#include "game/Registry.h"
#include "game/Services.h"
#include "game/system/Save.h"
#include "game/ui/HouseStyle.h"

namespace fs = std::filesystem;

namespace {

long frames_to_run() { return std::getenv("RC_SOAK_LONG") ? 500000 : 20000; }

// Centres of the controls that take the pointer, where random hands land most of the time.
void collect_targets(fw::Node* n, std::vector<fw::Vec2>& out) {
  if (!n) return;
  if (auto* c = dynamic_cast<fw::Control*>(n);
      c && c->is_visible_in_tree() && c->mouse_filter() != fw::MouseFilter::Ignore)
    out.push_back(c->get_global_rect().center());
  for (const auto& child : n->children()) collect_targets(child.get(), out);
}

class EveryScreenInputSoak : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "rc-soak-XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    scratch = templ;
    fs::create_directories(scratch / "data");
    fs::create_directories(scratch / "home");
    fs::create_directories(scratch / "cwd");
    old_cwd = fs::current_path();
    fs::current_path(scratch / "cwd");
    if (const char* h = std::getenv("HOME")) old_home = h;
    ::setenv("HOME", (scratch / "home").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
  }
  void TearDown() override {
    fs::current_path(old_cwd);
    if (!old_home.empty()) ::setenv("HOME", old_home.c_str(), 1);
    std::error_code ec;
    fs::remove_all(scratch, ec);
  }

  // Every save slot that is on disk loads through the game's own checks.
  void check_slots(const std::string& id, long frame) {
    game::Save reader(scratch / "data");
    for (int slot = 1; slot <= 4; ++slot) {
      const std::string name = "noodle" + std::to_string(slot);
      if (!fs::exists(scratch / "data" / (name + ".dat"))) continue;
      ASSERT_TRUE(reader.load_database(name).has_value())
          << id << ", frame " << frame << ": " << name << ".dat does not decode";
    }
  }

  // Plays random input starting at screen `id` until `frames` frames have run or the hands
  // quit the game; returns the frames run.
  long session(const std::string& id, long frames, fw::Rng& rng) {
    fw::App app(std::make_unique<fw::HeadlessBackend>());
    EXPECT_TRUE(app.open());
    auto& hands = *app.backend_as<fw::HeadlessBackend>();
    game::HouseStyle::install();
    fw::Gui gui(app.tree());
    app.focus_lost.connect([&gui] { gui.release_pointer(); });
    game::register_all(app.tree().registry());
    auto services = std::make_unique<game::Services>(app.tree(), scratch / "data");
    app.tree().input_map().add_default_actions();
    if (!app.tree().set_current_scene(id)) {
      ADD_FAILURE() << id << " does not start";
      return frames;
    }

    std::vector<fw::Vec2> spots;
    bool down = false;
    long frame = 0;
    for (; frame < frames && !HasFailure(); ++frame) {
      if (app.quitting()) break;  // the hands found Quit
      if (frame % 30 == 0) {
        spots.clear();
        collect_targets(app.tree().root(), spots);
      }
      const int action = static_cast<int>(rng.randi() % 1000);
      const fw::Vec2 anywhere{rng.randf_range(-40, 1960), rng.randf_range(-40, 1120)};
      const fw::Vec2 at = spots.empty() || action % 4 == 0 ? anywhere : spots[rng.randi() % spots.size()];
      if (action < 300) {
        hands.move_pointer(at);
      } else if (action < 450) {
        hands.click(at);
        down = false;
      } else if (action < 560) {
        if (down)
          hands.release(hands.pointer());
        else
          hands.press(at);
        down = !down;
      } else if (action < 600) {
        hands.click(at, fw::MouseButton::Right);
      } else if (action < 640) {
        hands.touch(at, rng.randi() % 2 == 0);
      } else if (action < 880) {
        static const int keys[] = {fw::keys::Escape,
                                   fw::keys::Return,
                                   fw::keys::Space,
                                   fw::keys::Tab,
                                   fw::keys::Left,
                                   fw::keys::Right,
                                   fw::keys::Up,
                                   fw::keys::Down,
                                   '1',
                                   '2',
                                   '3',
                                   'a',
                                   'z',
                                   fw::keys::Backspace,
                                   fw::keys::F11};
        hands.tap_key(keys[rng.randi() % (sizeof keys / sizeof keys[0])]);
      } else if (action < 900) {
        hands.type_text(rng.randi() % 2 ? "Chef" : "\xE3\x83\xA9\xE3\x83\xBC\n\t");
      } else if (action < 915) {
        hands.lose_focus();
        down = false;
      } else if (action < 917) {
        hands.request_quit();
      }
      // else: a frame without input
      const int steps = action >= 990 ? 90 : 1;  // now and then the hands rest a while
      for (int s = 0; s < steps; ++s) app.step();
      if (frame % 25 == 0) check_slots(id, frame);
      steps_ += steps;
    }
    services.reset();
    return std::max(frame, 1L);
  }

  // Gives screen `id` its share of frames, starting it again whenever the hands quit.
  void soak(const std::string& id, long frames, fw::Rng& rng) {
    for (long left = frames; left > 0 && !HasFailure(); ++sessions_) left -= session(id, left, rng);
  }

  long steps_ = 0, sessions_ = 0;

  fs::path scratch, old_cwd;
  std::string old_home;
};

TEST_F(EveryScreenInputSoak, NoScreenBreaksUnderRandomHands) {
  fw::SceneRegistry registry;
  game::register_all(registry);
  std::vector<std::string> ids = registry.ids();
  std::sort(ids.begin(), ids.end());
  ASSERT_FALSE(ids.empty());
  fw::Rng::fix_seeds(8675309);
  fw::Rng rng(20261230);
  const long total = frames_to_run();
  const long each = std::max<long>(1, total / static_cast<long>(ids.size()));
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    soak(id, each, rng);
    if (HasFailure()) return;
    check_slots(id, each);
  }
  fw::Rng::fix_seeds(std::nullopt);

  // Only the data folder and the home folder (where the desktop trash lives) were written to.
  for (const auto& entry : fs::directory_iterator(scratch))
    EXPECT_TRUE(entry.path().filename() == "data" || entry.path().filename() == "home" ||
                entry.path().filename() == "cwd")
        << "written outside the data folder: " << entry.path();
  EXPECT_TRUE(fs::is_empty(scratch / "cwd")) << "written into the working folder";
  std::printf("every-screen soak: %zu screens, %ld input frames each, %ld frames run in %ld sessions\n",
              ids.size(), each, steps_, sessions_);
}

}  // namespace

// ramen-counter: the composition root. It reads the command line, picks the data directory,
// opens the window and the sound device, installs the house look and the controls' input
// handler, registers the screens, creates the game's services and runs the main loop.
#include <SDL.h>

#include <filesystem>
#include <cstdlib>
#include <iostream>

#include "framework/app/App.h"
#include "framework/app/DisplayServer.h"
#include "framework/app/FrameProbe.h"
#include "framework/app/MessageBox.h"
#include "framework/app/WindowedBackend.h"
#include "framework/audio/AudioServer.h"
#include "framework/audio/MixerBackend.h"
#include "framework/core/Log.h"
#include "framework/core/Notice.h"
#include "framework/io/Capture.h"
#include "framework/io/PerfCounters.h"
#include "framework/io/Resources.h"
#include "framework/io/UserData.h"
#include "framework/render/AssetMetrics.h"
#include "framework/render/FontLibrary.h"
#include "framework/render/PixelMemory.h"
#include "framework/ui/Gui.h"
#include "game/Globals.h"
#include "game/Identity.h"
#include "game/Services.h"
#include "game/Registry.h"
#include "game/intro/Intro.h"
#include "game/system/Save.h"
#include "game/ui/HouseStyle.h"
#include "main/CommandLine.h"

#ifndef RC_VERSION
#define RC_VERSION "0.0.0"
#endif
#ifndef RC_DEVELOPER_DEFAULT
#define RC_DEVELOPER_DEFAULT 0
#endif

namespace {

constexpr const char* kProgram = "ramen-counter";
// The first screen of the game.
constexpr const char* kBootScreen = game::Intro::kId;
// About what the first frame of the shop makes at 1280x720: its images and their copies.
constexpr std::size_t kStartUpPixels = std::size_t{64} << 20;

// Counters only the app can read.
void install_counters(fw::App& app) {
  using C = fw::PerfCounters::Counter;
  fw::PerfCounters::set_source(C::Fps, [&app] { return app.fps(); });
  fw::PerfCounters::set_source(C::Nodes, [&app] { return static_cast<double>(app.tree().node_count()); });
  fw::PerfCounters::set_source(C::Objects, [] { return static_cast<double>(fw::Node::live_count()); });
  fw::PerfCounters::set_source(C::OrphanNodes, [&app] {
    const double live = static_cast<double>(fw::Node::live_count());
    return std::max(0.0, live - static_cast<double>(app.tree().node_count()));
  });
}

// An installed game keeps its resources in PREFIX/share/ramen-counter beside PREFIX/bin; a build
// tree keeps them in res/ beside the executable. The environment's folder, when set, wins.
void find_installed_resources() {
  if (const char* env = fw::app_identity().env("RESOURCES"); env && *env) return;
  const std::filesystem::path exe = fw::Resources::executable_dir();
  std::error_code ec;
  if (exe.empty() || std::filesystem::is_directory(exe / "res", ec)) return;
  const std::filesystem::path installed = exe.parent_path() / "share" / kProgram;
  if (std::filesystem::is_directory(installed, ec)) fw::Resources::set_root(installed);
}

void forget_counters() {
  using C = fw::PerfCounters::Counter;
  for (C c : {C::Fps, C::Nodes, C::Objects, C::OrphanNodes}) fw::PerfCounters::set_source(c, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything of SDL runs: the images' pixels in blocks of their own, on huge pages, and
  // the memory of the first frame's images and copies faulted in while the window opens.
  fw::pixel_memory::install_for_sdl();
  fw::pixel_memory::reserve_for_start_up(kStartUpPixels);
  fw::set_app_identity(game::identity());
  const std::string title = fw::app_identity().name;
  const game::CommandLine cl = game::CommandLine::parse(argc, argv);
  switch (cl.action) {
    case game::CommandLine::Action::Help: std::cout << game::CommandLine::usage(kProgram); return 0;
    case game::CommandLine::Action::Version: std::cout << kProgram << " " << RC_VERSION << "\n"; return 0;
    case game::CommandLine::Action::Error:
      std::cerr << kProgram << ": " << fw::log::escape(cl.error) << "\nTry '" << kProgram
                << " --help' for the options.\n";
      return game::CommandLine::kBadArgument;
    case game::CommandLine::Action::Run: break;
  }
  find_installed_resources();
  // The benchmarks' hooks (start-up phases, a frame log, a held button), when the environment
  // asks for them.
  fw::FrameProbe probe(fw::FrameProbe::Options::from_environment());

  // Nothing is written before the data folder is known to be the player's own and not in use
  // by another game; every refusal is shown in a window too (the game may have been started
  // from a desktop entry, with no terminal to read).
  const fw::UserData::Choice data = fw::UserData::choose(cl.data_dir);
  const fw::UserData::Claim claim =
      data.error.empty() ? fw::UserData::claim(data.dir) : fw::UserData::Claim{};
  if (!data.error.empty() || !claim) {
    fw::tell_startup_failure(kProgram, title, data.error.empty() ? claim.message : data.error);
    return 1;
  }
  fw::notice::set_handler(
      [title](std::string_view text) { fw::show_message_box(fw::BoxKind::Warning, title, text); });

  fw::AssetMetrics metrics;
  fw::set_metrics(&metrics);
  fw::AudioServer audio;
  fw::set_audio_server(&audio);
  audio.set_backend(fw::MixerBackend::start());
  probe.phase("sound");

  int code = 0;
  {
    fw::WindowedBackend::Options window;
    window.fullscreen = cl.fullscreen.value_or(false);
    fw::App app(std::make_unique<fw::WindowedBackend>(window));
    app.set_developer(cl.developer || RC_DEVELOPER_DEFAULT);
    game::Intro::build() = {RC_VERSION, app.developer()};
    if (!app.open()) {
      fw::tell_startup_failure(kProgram, title, title + " cannot open its window: " + SDL_GetError());
      return 1;
    }
    probe.phase("window");
    app.frame_presented.connect([](std::uint64_t n) {
      if (n == 1) fw::pixel_memory::end_start_up();
    });
    probe.attach(app);
    install_counters(app);
    game::HouseStyle::install();
    fw::Gui gui(app.tree());
    app.focus_lost.connect([&gui] { gui.release_pointer(); });
    game::register_all(app.tree().registry());

    game::Services services(app.tree(), fw::UserData::dir());
    game::globals().capture_frame = [&app] { return app.capture(); };
    // Each save keeps a small picture of the shop beside its record, for the slot list.
    game::save().thumbnails = true;
    app.focus_lost.connect([] { game::globals().focus_lost.emit(); });
    game::globals().quit_requested.connect([&app] { app.quit(); });
    // The developer tools answer to the build's flag (or --developer) on every screen, the
    // ones --scene starts at included.
    game::globals().developer_version = app.developer();
    probe.phase("services");
    // The command line wins over the stored setting for this run (the setting is kept).
    if (cl.fullscreen) fw::display_server().set_fullscreen(*cl.fullscreen);
    if (cl.difficulty) {
      // A fresh play-through at that difficulty, as the difficulty panel starts one.
      game::globals().reset_global();
      game::globals().difficulty = *cl.difficulty;
      game::globals().game_mode(*cl.difficulty);
    }

    const std::string first = cl.scene.value_or(kBootScreen);
    if (!app.tree().set_current_scene(first)) {
      std::cerr << kProgram << ": no screen '" << first << "'\n";
      forget_counters();
      return game::CommandLine::kBadArgument;
    }

    probe.phase("screen");

    bool shot_taken = false;
    if (cl.screenshot_file) {
      app.frame_done.connect([&](std::uint64_t n) {
        if (n != cl.screenshot_frame) return;
        auto image = app.capture();
        shot_taken = image && fw::save_png(*image, *cl.screenshot_file);
        if (!shot_taken) app.quit(1);
      });
    }
    const int run = app.run(cl.frames);
    if (code == 0) code = run;
    if (cl.screenshot_file && !shot_taken) {
      fw::log::error("no screenshot was written to " + *cl.screenshot_file);
      code = 1;
    }
    forget_counters();
  }
  fw::FontLibrary::shared().clear();
  audio.set_backend(nullptr);
  fw::set_audio_server(nullptr);
  fw::set_metrics(nullptr);
  return code;
}

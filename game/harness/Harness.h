// The headless harness the tests, the benchmarks and the screenshot demos run the game on:
//
//   FixedSeeds      every random draw of the game seeded alike while it lives (a demo of the
//                   game itself has demo_seeds, game/demos/DemoSeeds.h);
//   TempFolder      a data folder of its own, removed with all it holds at the end;
//   Harness         the game's services over a temporary data folder, on a scene tree of its
//                   own or on an app's, every identifier registered and the seeds fixed;
//   Driver          a pointer and a keyboard, one event a frame as a hand makes them;
//   SignalRecorder  what a signal raised, in order.
//
// A real window for the benchmarks is in game/harness/Window.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/core/Math.h"
#include "framework/core/Signal.h"

namespace fw {
class Control;
class Gui;
class SceneTree;
}  // namespace fw

namespace game {
class Services;
}

namespace game::harness {

// Every re-seed of the game's generators fixed to `seed` for as long as the value lives.
class FixedSeeds {
 public:
  explicit FixedSeeds(std::uint64_t seed);
  ~FixedSeeds();
  FixedSeeds(const FixedSeeds&) = delete;
  FixedSeeds& operator=(const FixedSeeds&) = delete;
};

// A new, empty folder under the system's temporary folder, named `stem`-XXXXXX; it is removed
// with all it holds when the value goes. Empty (and `ok()` false) when it could not be made.
class TempFolder {
 public:
  explicit TempFolder(const std::string& stem = "rc");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Options {
  std::uint64_t seed = 20240601;
  std::string folder = "rc-game";  // the stem of the temporary data folder's name
  bool gui = false;                // the controls' input handler and the default actions
  bool services = true;            // false: the caller makes its own over data_dir()
};

class Harness {
 public:
  // On a headless scene tree of its own.
  explicit Harness(const Options& options = {});
  // On `tree` (an app's), which must outlive the harness.
  explicit Harness(fw::SceneTree& tree, const Options& options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // False when the data folder could not be made; there are no services (nor input handler)
  // then, and nothing is written.
  bool ok() const { return folder_.ok(); }
  fw::SceneTree& tree() { return *tree_; }
  const std::filesystem::path& data_dir() const { return folder_.path(); }
  Services& services() { return *services_; }
  fw::Gui* gui() { return gui_.get(); }

  // Ends the services (and the input handler) before the tree or the app they run on.
  void close();

 private:
  void start(const Options& options);

  FixedSeeds seeds_;
  TempFolder folder_;
  std::unique_ptr<fw::SceneTree> own_tree_;
  fw::SceneTree* tree_ = nullptr;
  std::unique_ptr<Services> services_;
  std::unique_ptr<fw::Gui> gui_;
};

// A hand on the pointer and the keys of a scene tree. Every event is followed by a frame,
// as a player's hand makes them; a frame is `step` (a headless frame of 1/60 s unless the
// driver is given the app's step).
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  Driver() = default;
  explicit Driver(fw::SceneTree& tree, std::function<void()> step = {}) { drive(tree, std::move(step)); }
  void drive(fw::SceneTree& tree, std::function<void()> step = {});

  void frames(int n);
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Where a player sees the control now (containers laid out as they will be drawn).
  fw::Vec2 centre(const fw::Control* c) const;
  void move(fw::Vec2 to);
  void press(fw::Vec2 at);
  void release(fw::Vec2 at);
  void click(fw::Vec2 at);
  void click(const fw::Control* c) { click(centre(c)); }
  // Holds the button down over `c` for `held_frames` frames, then lets go.
  void hold(const fw::Control* c, int held_frames);
  // Presses on `from`, drags in small steps and lets go on `to`.
  void drag(fw::Vec2 from, fw::Vec2 to);
  // Presses and lets go of the key `code` (with Alt held if `alt`), a frame each.
  void key(int code, bool alt = false);

 protected:
  fw::SceneTree* driven_ = nullptr;
  std::function<void()> step_;
  fw::Vec2 pointer_{960, 540};
};

// Every raising of `signal` while the recorder lives, with its arguments.
template <typename... Args>
class SignalRecorder : public fw::Trackable {
 public:
  using Call = std::tuple<std::decay_t<Args>...>;

  explicit SignalRecorder(fw::Signal<Args...>& signal) {
    signal.connect([this](Args... args) { calls.emplace_back(args...); }, this);
  }

  std::size_t count() const { return calls.size(); }
  // The first argument of every call, for signals that carry one.
  auto firsts() const {
    std::vector<std::tuple_element_t<0, Call>> out;
    for (const Call& c : calls) out.push_back(std::get<0>(c));
    return out;
  }

  std::vector<Call> calls;
};

}  // namespace game::harness

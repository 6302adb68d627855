// AppBackend: what the main loop needs from the machine it runs on — a clock, the player's
// input, somewhere to show the frame. The windowed backend talks to SDL; the headless one is
// driven by hand from tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/io/Capture.h"

namespace fw {

class App;
class Node;
class SceneTree;

class AppBackend {
 public:
  virtual ~AppBackend() = default;

  // Sets up the window, renderer and sound device. False when the backend cannot run at all.
  virtual bool open(App& app) = 0;
  virtual void close() {}

  // Moves the input that arrived since the last call into the tree (as InputEvents, in canvas
  // coordinates). Returns false once the player has asked to quit.
  virtual bool pump_events(App& app) = 0;

  // Seconds on the backend's clock (monotonic).
  virtual double now() = 0;
  // Blocks until `deadline` on the same clock (the headless clock simply jumps there).
  virtual void wait_until(double deadline) = 0;
  // True while the window is minimised or hidden: the loop then sleeps on events instead.
  virtual bool suspended() const { return false; }
  // Sleeps until an event arrives or `max_seconds` pass (used while suspended).
  virtual void wait_for_events(double max_seconds) { wait_until(now() + max_seconds); }

  // Draws the tree as it stands and shows it.
  virtual void present(SceneTree& tree) {}

  // Gets ready to draw `screen`, a screen built but not yet shown (its images decoded ahead,
  // without holding up the frames in between). Nothing by default.
  virtual void prepare(Node& screen) {}

  // Draws the tree into an upright image of the whole 1920x1080 canvas, or nothing when the
  // backend cannot draw.
  virtual std::optional<Image> capture(SceneTree& tree) { return std::nullopt; }

  // A short name for the log ("headless", "windowed/software", ...).
  virtual std::string describe() const = 0;
};

}  // namespace fw

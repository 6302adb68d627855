// FrameProbe: the developer's measuring hooks, hung on an app's frame signals so that neither
// the loop nor the window knows of them. It can
//   - time the start-up: `phase(name)` writes the milliseconds since the probe was made and the
//     processor time of the calling thread and of the whole process so far, and the first drawn
//     frame adds a phase "drawn" and the wall-clock time it was drawn at (ns), so a script can
//     measure from before the process started;
//   - log every frame to a file: its number, the CPU time the app's thread spent on it (ms), the
//     output pixels drawn, and the KiB held by images, their stretched copies and text lines;
//   - hold the left button down at a canvas point from one frame until another.
// Nothing is measured or written unless asked; `from_environment` reads what is asked from the
// application's PREFIX_BENCH (start-up), PREFIX_BENCH_FRAMES=FILE and PREFIX_BENCH_HOLD=X,Y,FROM,TO.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "framework/core/Math.h"
#include "framework/core/Signal.h"

namespace fw {

class App;

class FrameProbe : public Trackable {
 public:
  struct Hold {
    Vec2 at;
    std::uint64_t from = 0, to = 0;  // pressed as frame `from` starts, released as `to` starts
  };
  struct Options {
    bool startup = false;     // start-up phases on standard error
    std::string frames_file;  // the frame log; empty: none
    std::optional<Hold> hold;
    bool any() const { return startup || !frames_file.empty() || hold; }
    // What the environment asks for; a hold that does not read as X,Y,FROM,TO is left out with
    // a warning.
    static Options from_environment();
  };

  explicit FrameProbe(Options options);
  ~FrameProbe() override;
  FrameProbe(const FrameProbe&) = delete;
  FrameProbe& operator=(const FrameProbe&) = delete;

  const Options& options() const { return options_; }

  // Follows `app`'s frames from now on (until the probe or the app goes).
  void attach(App& app);
  // Writes "startup-phase NAME MS ms  cpu MS ms  process MS ms" when start-up timing was asked
  // for.
  void phase(const char* name) const;

  // The CPU time of the calling thread, in seconds.
  static double thread_cpu_seconds();

 private:
  void frame_started(App& app, std::uint64_t n);
  void frame_presented(App& app);

  Options options_;
  double started_ = 0;  // monotonic seconds when the probe was made
  std::FILE* out_ = nullptr;
  double last_cpu_ = 0;
  long long pixels_ = 0;
};

}  // namespace fw

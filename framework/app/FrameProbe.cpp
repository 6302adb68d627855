/*
 * Times start-up, logs the cost of frames and replays a held mouse button, all from callbacks on
 * the app's frame signals. The options decide in `attach` which signals are connected, so a probe
 * with nothing to do adds no callbacks. A frame's log line is written when the next frame starts:
 * `frame_started` prints the thread CPU time since the previous start and the pixels
 * `frame_presented` has added up since, then begins both anew. The last frame of a run therefore
 * gets no line.
 */
#include "framework/app/FrameProbe.h"

#include <time.h>

#include <utility>

#include "framework/app/App.h"
#include "framework/app/WindowedBackend.h"
#include "framework/core/AppIdentity.h"
#include "framework/core/Log.h"
#include "framework/render/SdlCanvas.h"

namespace fw {

namespace {
double clock_seconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool set(const char* value) { return value && *value; }
}  // namespace

FrameProbe::Options FrameProbe::Options::from_environment() {
  const AppIdentity& id = app_identity();
  Options o;
  // Only a null result leaves start-up timing off: the value itself is not looked at, while the
  // two settings below also need a non-empty one.
  o.startup = id.env("BENCH") != nullptr;
  if (const char* file = id.env("BENCH_FRAMES"); set(file)) o.frames_file = file;
  if (const char* hold = id.env("BENCH_HOLD"); set(hold)) {
    double x = 0, y = 0;
    unsigned long long from = 0, to = 0;
    char extra = 0;
    // The closing %c catches anything after the fourth number: "960,540,10,20" converts 4 items
    // and is accepted, "960,540,10,20x" converts 5 and is refused.
    if (std::sscanf(hold, "%lf,%lf,%llu,%llu%c", &x, &y, &from, &to, &extra) == 4)
      o.hold = Hold{{x, y}, from, to};
    else
      log::warn(id.env_name("BENCH_HOLD") + "='" + hold + "' is not X,Y,FROM,TO; nothing is held");
  }
  return o;
}

FrameProbe::FrameProbe(Options options)
    : options_(std::move(options)), started_(clock_seconds(CLOCK_MONOTONIC)) {
  // When the file cannot be opened `out_` stays null, which turns frame logging off everywhere
  // else; the other hooks still work.
  if (!options_.frames_file.empty() && !(out_ = std::fopen(options_.frames_file.c_str(), "w")))
    log::warn("cannot write the frame log " + options_.frames_file);
}

FrameProbe::~FrameProbe() {
  if (out_) std::fclose(out_);
}

double FrameProbe::thread_cpu_seconds() { return clock_seconds(CLOCK_THREAD_CPUTIME_ID); }

void FrameProbe::phase(const char* name) const {
  if (!options_.startup) return;
  // Wall-clock time since the probe was made, then the processor time of this thread and of
  // the whole process (every thread) since the exec: on a busy machine the wall clock says
  // more of the neighbours than of the start-up.
  std::fprintf(stderr, "startup-phase %-10s %7.1f ms  cpu %6.1f ms  process %6.1f ms\n", name,
               1000.0 * (clock_seconds(CLOCK_MONOTONIC) - started_), 1000.0 * thread_cpu_seconds(),
               1000.0 * clock_seconds(CLOCK_PROCESS_CPUTIME_ID));
}

void FrameProbe::attach(App& app) {
  if (out_ || options_.hold)
    app.frame_started.connect([this, &app](std::uint64_t n) { frame_started(app, n); }, this);
  if (out_ || options_.startup)
    app.frame_presented.connect(
        [this, &app](std::uint64_t n) {
          if (n == 1 && options_.startup) {
            phase("drawn");
            timespec ts{};
            clock_gettime(CLOCK_REALTIME, &ts);
            std::fprintf(stderr, "first-frame-realtime-ns %lld\n",
                         static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
          }
          frame_presented(app);
        },
        this);
}

void FrameProbe::frame_started(App& app, std::uint64_t n) {
  // Sampled before the line below is written, so the cost of logging frame n - 1 is charged to
  // frame n.
  const double cpu = thread_cpu_seconds();
  // The line of the frame just ended: from its start to this one's.
  if (out_ && n > 1) {
    // Stays null with a backend that is not windowed; the three memory columns are then 0.
    SdlCanvas* canvas = nullptr;
    if (auto* window = app.backend_as<WindowedBackend>()) canvas = window->canvas();
    const auto kib = [](std::int64_t bytes) { return static_cast<long long>(bytes >> 10); };
    std::fprintf(out_, "%llu %.4f %lld %lld %lld %lld\n", static_cast<unsigned long long>(n - 1),
                 (cpu - last_cpu_) * 1000.0, pixels_, canvas ? kib(canvas->textures().bytes()) : 0LL,
                 canvas ? kib(canvas->scaled().bytes()) : 0LL, canvas ? kib(canvas->text().bytes()) : 0LL);
  }
  last_cpu_ = cpu;
  pixels_ = 0;
  // With from = 10 and to = 20 the press goes out as frame 10 starts and the release as frame 20
  // does. The motion comes first so that the pointer is already at the point when the button
  // changes.
  if (options_.hold && (n == options_.hold->from || n == options_.hold->to)) {
    app.tree().push_input(InputEvent::mouse_motion(options_.hold->at));
    app.tree().push_input(InputEvent::mouse_button(options_.hold->at, n == options_.hold->from));
  }
}

void FrameProbe::frame_presented(App& app) {
  if (auto* window = app.backend_as<WindowedBackend>()) pixels_ += window->pixels_drawn();
}

}  // namespace fw

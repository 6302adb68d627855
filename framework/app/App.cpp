#include "framework/app/App.h"

#include "framework/core/Log.h"

namespace fw {

namespace {
App* g_current = nullptr;
// While minimised the loop wakes this often to see whether the window came back.
constexpr double kSuspendedPoll = 0.25;
}  // namespace

App::App(std::unique_ptr<AppBackend> backend)
    : backend_(std::move(backend)), tree_(std::make_unique<SceneTree>()) {
  if (!g_current) g_current = this;
  tree_->prepare_handler = [this](Node& screen) {
    if (open_) backend_->prepare(screen);
  };
}

App::~App() {
  // The screens go before the window and the sound device they draw and play on.
  tree_.reset();
  if (open_) backend_->close();
  if (g_current == this) g_current = nullptr;
}

App* App::current() { return g_current; }

bool App::open() {
  if (open_) return true;
  open_ = backend_->open(*this);
  if (open_)
    log::info("running on " + backend_->describe());
  else
    log::error("the " + backend_->describe() + " backend could not start");
  return open_;
}

void App::step() {
  if (!open_ && !open()) return;
  frame_started.emit(frames_ + 1);
  if (!backend_->pump_events(*this)) quit_ = true;
  tree_->frame(SceneTree::kFixedStep);
  ++frames_;
  frame_done.emit(frames_);
  draw();
  count_fps(backend_->now());
}

void App::draw() {
  backend_->present(*tree_);
  frame_presented.emit(frames_);
}

void App::count_fps(double now) {
  if (fps_window_start_ < 0) {
    fps_window_start_ = now;
    fps_window_frames_ = 0;
    return;
  }
  ++fps_window_frames_;
  const double span = now - fps_window_start_;
  if (span >= 1.0) {
    fps_ = static_cast<double>(fps_window_frames_) / span;
    fps_window_start_ = now;
    fps_window_frames_ = 0;
  }
}

int App::run(std::uint64_t max_frames) {
  if (!open_ && !open()) return 1;
  pacer_.reset(backend_->now());
  const std::uint64_t first = frames_;
  while (!quit_ && (max_frames == 0 || frames_ - first < max_frames)) {
    if (backend_->suspended()) {
      // Minimised: no drawing, no game time; sleep on the event queue instead of spinning.
      if (!backend_->pump_events(*this)) break;
      backend_->wait_for_events(kSuspendedPoll);
      pacer_.reset(backend_->now());
      continue;
    }
    const double now = backend_->now();
    int due = pacer_.frames_due(now);
    if (due == 0) {
      backend_->wait_until(pacer_.next_deadline());
      continue;
    }
    if (max_frames != 0) due = static_cast<int>(std::min<std::uint64_t>(due, max_frames - (frames_ - first)));
    // Catch-up frames advance the game but only the last one is drawn.
    for (int i = 0; i < due && !quit_; ++i) {
      frame_started.emit(frames_ + 1);
      if (!backend_->pump_events(*this)) {
        quit_ = true;
        break;
      }
      tree_->frame(SceneTree::kFixedStep);
      ++frames_;
      frame_done.emit(frames_);
    }
    draw();
    count_fps(backend_->now());
  }
  return exit_code_;
}

void App::quit(int code) {
  quit_ = true;
  exit_code_ = code;
}

void App::notify_focus_lost() {
  // What the window heard before it lost the focus reaches the game first: a press in the
  // same batch is then released with every other held one.
  tree_->flush_input();
  tree_->input_map().release_all();
  focus_lost.emit();
}

}  // namespace fw

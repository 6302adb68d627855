// WindowedBackend: the game in a real SDL window. A resizable window (1280x720 at first)
// shows the 1920x1080 canvas letterboxed; the pointer is mapped back onto the canvas. The
// renderer is the accelerated one on a GPU and SDL's software one otherwise. A frame whose
// drawing did not change since the last one is not drawn again. On the software renderer the
// window's surface keeps its pixels between frames, so only the rectangles where a frame
// differs from the last are drawn again and sent to the screen (`PartialRedraw`).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/app/AppBackend.h"
#include "framework/app/HeldButtons.h"
#include "framework/app/Letterbox.h"
#include "framework/app/RendererChoice.h"
#include "framework/core/Math.h"
#include "framework/render/DisplayList.h"
#include "framework/render/PartialRedraw.h"

typedef struct SDL_Window SDL_Window;
typedef struct SDL_Renderer SDL_Renderer;
union SDL_Event;

namespace fw {

class CanvasLayer;
class SdlCanvas;
class WindowDisplayServer;

class WindowedBackend : public AppBackend {
 public:
  struct Options {
    std::string title;  // empty: the application's name (AppIdentity)
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string icon = "assets/icon.png";  // resource path
    // Colour of the bars around the canvas, and of the canvas under the screens.
    Color bars = Color::hex(0x17120F);
    Color background = Color::hex(0x2B2320);
  };

  WindowedBackend();
  explicit WindowedBackend(Options options);
  ~WindowedBackend() override;

  bool open(App& app) override;
  void close() override;
  bool pump_events(App& app) override;
  double now() override;
  void wait_until(double deadline) override;
  bool suspended() const override { return suspended_; }
  void wait_for_events(double max_seconds) override;
  void present(SceneTree& tree) override;
  void prepare(Node& screen) override;
  std::optional<Image> capture(SceneTree& tree) override;
  std::string describe() const override;

  RendererKind renderer_kind() const { return kind_; }
  SDL_Window* window() const { return window_; }
  // Frames presented and frames skipped because nothing changed.
  long frames_drawn() const { return drawn_; }
  long frames_skipped() const { return skipped_; }
  // Output pixels drawn by the latest frame (software renderer: only the changed ones; 0 when
  // it drew nothing).
  long long pixels_drawn() const { return pixels_drawn_; }
  // Display-list commands the latest frame drew (all of its list, drawn whole or in parts;
  // under a held picture only the layers drawn live over it).
  std::size_t commands_drawn() const { return commands_drawn_; }
  // Draws the next frame even if it looks the same (after a resize, an expose, ...).
  void invalidate() { force_redraw_ = true; }
  // What draws the frames (null while no renderer exists); its caches are what a frame keeps.
  SdlCanvas* canvas() const { return canvas_.get(); }

 private:
  bool create_renderer(RendererKind kind);
  void destroy_renderer();
  void translate(App& app, const SDL_Event& e);
  // Puts back presses SDL swallowed after a focus loss (see HeldButtons).
  void restore_lost_presses(App& app);
  Vec2 window_to_canvas(double x, double y) const;
  void update_letterbox();
  // Draw the frame in `list_` and present it: on the software renderer only the parts that
  // changed, unless `whole`. The first `same_prefix` commands are those of `last_`.
  void draw_software(bool whole, std::size_t same_prefix);
  void draw_accelerated();
  // The frame under a layer that holds what lies below it (CanvasLayer::hold_below), on the
  // software renderer: what lies below is drawn once and held as a picture; each frame then
  // puts the picture back and draws the holding layer and those above it over it. Returns
  // false when no picture can be held (the frame is then drawn as usual).
  bool present_held(SceneTree& tree, const CanvasLayer& holder);
  // Hands the heap's free pages back to the system, at most every `kTrimSeconds`.
  void give_back_freed_memory();
  static constexpr double kTrimSeconds = 1.0;
  // Makes a slice of what the screen announced by `prepare` needs drawn (SdlCanvas::warm),
  // after the frame is drawn and until `kWarmUntilSeconds` into it; the copies it makes come
  // to `kWarmPixelsPerFrame` output pixels at most, or to one copy (about 9 ms for a copy of
  // the whole output at 1280x720).
  void warm_upcoming();
  static constexpr double kWarmUntilSeconds = 0.008;
  static constexpr std::int64_t kWarmPixelsPerFrame = 400000;

  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<WindowDisplayServer> display_;
  RendererKind kind_ = RendererKind::Software;
  bool vsync_ = false;
  Letterbox output_box_;  // in renderer output pixels
  Letterbox window_box_;  // in window points (where pointer events are)
  DisplayList list_, last_;
  // What lies under the holding layer, drawn for its picture; the hold it was taken for.
  DisplayList below_;
  std::uint64_t held_serial_ = 0;
  // A live hold: what the picture held shows (its list, and the footprints of its commands
  // in `under_`), so only what changes below is drawn into it.
  DisplayList under_list_;
  PartialRedraw under_;
  std::size_t commands_drawn_ = 0;
  // The drawing of the screen announced by `prepare`, the command its making-ahead goes on
  // from, and the frames it may still take (none once everything is made).
  DisplayList upcoming_;
  std::size_t upcoming_at_ = 0;
  long upcoming_frames_ = 0;
  std::uint64_t frame_began_ = 0;  // performance counter at the start of the frame (pump_events)
  PartialRedraw partial_;
  long long pixels_drawn_ = 0;
  bool force_redraw_ = true;
  bool suspended_ = false;
  // Buttons whose release may have been lost while the window was away.
  HeldButtons held_;
  bool video_started_here_ = false;
  long drawn_ = 0;
  long skipped_ = 0;
  std::uint64_t perf_freq_ = 1;
  double next_trim_ = 0;
};

}  // namespace fw

#include "framework/app/WindowedBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <malloc.h>

#include <chrono>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "framework/app/App.h"
#include "framework/app/WindowDisplayServer.h"
#include "framework/core/AppIdentity.h"
#include "framework/core/Log.h"
#include "framework/io/PerfCounters.h"
#include "framework/io/Resources.h"
#include "framework/render/MissingAssets.h"
#include "framework/render/OffscreenRenderer.h"
#include "framework/render/SdlCanvas.h"
#include "framework/render/TreeRenderer.h"
#include "framework/scene/CanvasItem.h"
#include "framework/scene/DrawOrder.h"

namespace fw {

namespace {
constexpr Vec2 kCanvas{1920, 1080};
std::int64_t g_framebuffer_bytes = 0;

void set_framebuffer_bytes(std::int64_t bytes) {
  PerfCounters::add_video_bytes(bytes - g_framebuffer_bytes);
  g_framebuffer_bytes = bytes;
}

const char* gl_renderer_string() {
  using GetString = const GLubyte* (*)(GLenum);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get) return "";
  const GLubyte* s = get(GL_RENDERER);
  return s ? reinterpret_cast<const char*>(s) : "";
}

int modifiers_shift(Uint16 mod) { return (mod & KMOD_SHIFT) != 0; }
}  // namespace

WindowedBackend::WindowedBackend() : WindowedBackend(Options{}) {}
WindowedBackend::WindowedBackend(Options options) : options_(std::move(options)) {}

WindowedBackend::~WindowedBackend() { close(); }

std::string WindowedBackend::describe() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  return std::string("a window (") + (driver ? driver : "no video") + ", " +
         (kind_ == RendererKind::Software ? "software renderer" : "accelerated renderer") +
         (vsync_ ? ", vsync" : ", timed pacing") + ")";
}

bool WindowedBackend::open(App& app) {
  perf_freq_ = SDL_GetPerformanceFrequency();
  // Pixel buffers (images, their copies, text lines, down to a line of small text) are mapped
  // on their own, whatever their size, so what the caches let go of goes back to the system
  // instead of staying in the heap as holes between the allocations that live on.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024);
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      log::error(std::string("cannot start the video system: ") + SDL_GetError());
      return false;
    }
    video_started_here_ = true;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const RendererKind wanted = RendererChoice::decide_here(driver);
  // The software renderer draws into the window's own framebuffer; keep SDL from routing that
  // framebuffer through OpenGL, which would bring the cost of an emulated GL back.
  if (wanted == RendererKind::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const std::string title = options_.title.empty() ? app_identity().name : options_.title;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (!window_) {
    log::error(std::string("cannot open the window: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 480, 270);
  if (SDL_Surface* icon = IMG_Load(Resources::resolve(options_.icon).c_str())) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  } else {
    MissingAssets::report("window icon", options_.icon);
  }
  if (!create_renderer(wanted)) {
    const RendererKind other =
        wanted == RendererKind::Software ? RendererKind::Accelerated : RendererKind::Software;
    if (!create_renderer(other)) {
      log::error(std::string("no renderer works for this window: ") + SDL_GetError());
      return false;
    }
  }
  display_ = std::make_unique<WindowDisplayServer>(window_);
  display_->set_transparent_background(display_server().transparent_background());
  set_display_server(display_.get());
  (void)app;
  return true;
}

bool WindowedBackend::create_renderer(RendererKind kind) {
  destroy_renderer();
  if (kind == RendererKind::Software) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    vsync_ = false;
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_) {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(renderer_, &info);
      const bool gl_based = std::strncmp(info.name, "opengl", 6) == 0;  // opengl, opengles2
      const std::string gl = gl_based ? gl_renderer_string() : std::string(info.name);
      // An OpenGL that is really the CPU is slower than drawing in software: use that instead,
      // unless the player asked for the accelerated renderer by name.
      const char* forced = app_identity().env("RENDERER");
      const bool asked =
          forced && RendererChoice::decide({forced, nullptr, false, false}) == RendererKind::Accelerated;
      if (gl_based && !asked && RendererChoice::is_software_gl(gl)) {
        log::info("OpenGL here is " + (gl.empty() ? std::string("unknown") : gl) + "; drawing in software");
        destroy_renderer();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return create_renderer(RendererKind::Software);
      }
      vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
  }
  if (!renderer_) return false;
  kind_ = kind;
  canvas_ = std::make_unique<SdlCanvas>(renderer_);
  // Nothing shows on the bars: what lies past the canvas's edges stays hidden.
  canvas_->set_bounds(Rect2({0, 0}, kCanvas));
  update_letterbox();
  force_redraw_ = true;
  return true;
}

void WindowedBackend::destroy_renderer() {
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  set_framebuffer_bytes(0);
}

void WindowedBackend::close() {
  if (display_) {
    if (&display_server() == display_.get()) set_display_server(nullptr);
    display_.reset();
  }
  destroy_renderer();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (video_started_here_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    video_started_here_ = false;
  }
}

void WindowedBackend::update_letterbox() {
  if (!window_ || !renderer_) return;
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  output_box_ = Letterbox({static_cast<double>(ow), static_cast<double>(oh)}, kCanvas);
  window_box_ = Letterbox({static_cast<double>(ww), static_cast<double>(wh)}, kCanvas);
  set_framebuffer_bytes(static_cast<std::int64_t>(ow) * oh * 4);
  // On an output larger than the canvas every image is drawn from a stretched copy as large as
  // the output draws it, the largest ones in tiles made from their own pixels, which then stay
  // decoded; on one that shows the canvas pixel for pixel the largest images are drawn straight
  // from their own pixels, which must stay decoded too. On a smaller output every image is drawn
  // from a copy: the copies of what the screen shows are kept whatever the budget, which then
  // holds only the others (a figure's breathing sizes, a button's other looks).
  if (canvas_) {
    const bool larger = static_cast<double>(ow) * oh > kCanvas.x * kCanvas.y;
    const bool one_to_one = output_box_.scale() == 1.0;
    canvas_->keep_shown_copies(!larger && !one_to_one);
    canvas_->scaled().set_budget(larger       ? ScaledTextures::budget_for(ow, oh)
                                 : one_to_one ? ScaledTextures::kOneToOneBudgetBytes
                                              : ScaledTextures::kBudgetBytes);
    const bool own_pixels = output_box_.scale() >= 1.0;
    canvas_->textures().set_budget(
        own_pixels ? TextureCache::budget_for(static_cast<int>(kCanvas.x), static_cast<int>(kCanvas.y))
                   : TextureCache::kBudgetBytes);
  }
}

double WindowedBackend::now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(perf_freq_);
}

void WindowedBackend::wait_until(double deadline) {
  const double left = deadline - now();
  if (left <= 0) return;
  // The OS sleep wakes a little late; that is absorbed by the pacer's whole-frame steps.
  std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

void WindowedBackend::wait_for_events(double max_seconds) {
  SDL_WaitEventTimeout(nullptr, static_cast<int>(max_seconds * 1000));
}

Vec2 WindowedBackend::window_to_canvas(double x, double y) const { return window_box_.to_canvas({x, y}); }

void WindowedBackend::translate(App& app, const SDL_Event& e) {
  SceneTree& tree = app.tree();
  switch (e.type) {
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          held_.focus_lost(SDL_GetMouseState(nullptr, nullptr));
          app.notify_focus_lost();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          suspended_ = true;
          held_.focus_lost(SDL_GetMouseState(nullptr, nullptr));
          app.notify_focus_lost();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          suspended_ = false;
          force_redraw_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED: force_redraw_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          update_letterbox();
          force_redraw_ = true;
          break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the touch events themselves are sent
      InputEvent ev = InputEvent::mouse_motion(window_to_canvas(e.motion.x, e.motion.y),
                                               Vec2(e.motion.xrel, e.motion.yrel) / window_box_.scale());
      tree.push_input(ev);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      MouseButton b = MouseButton::None;
      if (e.button.button == SDL_BUTTON_LEFT)
        b = MouseButton::Left;
      else if (e.button.button == SDL_BUTTON_RIGHT)
        b = MouseButton::Right;
      else if (e.button.button == SDL_BUTTON_MIDDLE)
        b = MouseButton::Middle;
      else
        break;
      const Vec2 at = window_to_canvas(e.button.x, e.button.y);
      const HeldButtons::Mask mask = SDL_BUTTON(e.button.button);
      if (e.type == SDL_MOUSEBUTTONDOWN)
        held_.pressed(mask);
      else if (held_.release_needs_press(mask))
        tree.push_input(InputEvent::mouse_button(at, true, b));
      tree.push_input(InputEvent::mouse_button(at, e.type == SDL_MOUSEBUTTONDOWN, b));
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
      int y = e.wheel.y;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      const MouseButton b = y > 0 ? MouseButton::WheelUp : MouseButton::WheelDown;
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      const Vec2 at = window_to_canvas(mx, my);
      for (int notch = 0; notch < std::min(std::abs(y), 8); ++notch) {
        tree.push_input(InputEvent::mouse_button(at, true, b));
        tree.push_input(InputEvent::mouse_button(at, false, b));
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      InputEvent ev = InputEvent::key_event(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
      ev.shift = modifiers_shift(e.key.keysym.mod);
      ev.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
      ev.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      tree.push_input(ev);
      break;
    }
    case SDL_TEXTINPUT: tree.push_input(InputEvent::text_input(e.text.text)); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      const Vec2 at = window_to_canvas(e.tfinger.x * ww, e.tfinger.y * wh);
      InputEvent ev = InputEvent::touch(at, e.type != SDL_FINGERUP, static_cast<int>(e.tfinger.fingerId));
      // The first finger is touch 0, whatever number the device gives it.
      ev.touch_index = 0;
      if (e.type == SDL_FINGERMOTION) {
        ev.type = InputEvent::Type::TouchDrag;
        ev.pressed = true;
        ev.relative = Vec2(e.tfinger.dx * ww, e.tfinger.dy * wh) / window_box_.scale();
      }
      tree.push_input(ev);
      break;
    }
    default: break;
  }
}

bool WindowedBackend::pump_events(App& app) {
  frame_began_ = SDL_GetPerformanceCounter();
  SDL_Event e;
  bool keep_going = true;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT)
      keep_going = false;
    else
      translate(app, e);
  }
  restore_lost_presses(app);
  return keep_going;
}

void WindowedBackend::restore_lost_presses(App& app) {
  // Asking for the real buttons is a round trip to the display server: only while a button
  // is in doubt, and only once the window has the focus again.
  if (!held_.watching() || !window_ || SDL_GetKeyboardFocus() != window_) return;
  int x = 0, y = 0;
  const HeldButtons::Mask believed = SDL_GetMouseState(&x, &y);
  const HeldButtons::Mask lost = held_.poll(believed, SDL_GetGlobalMouseState(nullptr, nullptr));
  const std::pair<HeldButtons::Mask, MouseButton> buttons[] = {{SDL_BUTTON_LMASK, MouseButton::Left},
                                                               {SDL_BUTTON_RMASK, MouseButton::Right},
                                                               {SDL_BUTTON_MMASK, MouseButton::Middle}};
  for (const auto& [mask, button] : buttons)
    if (lost & mask) app.tree().push_input(InputEvent::mouse_button(window_to_canvas(x, y), true, button));
}

void WindowedBackend::present(SceneTree& tree) {
  pixels_drawn_ = 0;
  commands_drawn_ = 0;
  if (!renderer_ || suspended_) return;
  // A layer holding what lies under it (a closing veil): on the software renderer, where a
  // frame under a changing veil would otherwise draw everything again, the picture is held.
  const CanvasLayer* holder = nullptr;
  if (kind_ == RendererKind::Software)
    for (const DrawEntry& e : draw_order(tree.root()))
      if (e.layer_node && e.layer_node->holds_below()) {
        holder = e.layer_node;
        break;
      }
  if (holder && present_held(tree, *holder)) {
    warm_upcoming();
    return;
  }
  if (canvas_->holding()) {
    // The hold is over: the frame is drawn whole from the tree again.
    canvas_->let_go_held();
    force_redraw_ = true;
  }
  list_.clear();
  // The canvas's own ground, then the screens; the bars around it are the clear colour.
  list_.set_transform({});
  list_.set_modulate({});
  list_.fill_rect(Rect2({0, 0}, kCanvas), options_.background);
  TreeRenderer::render(tree.root(), list_);
  // The commands before the first that differs are not compared again when probed.
  const std::size_t same = list_.same_prefix(last_);
  if (!force_redraw_ && same == list_.size() && same == last_.size()) {
    ++skipped_;
  } else {
    const bool whole = force_redraw_;
    force_redraw_ = false;
    if (kind_ == RendererKind::Software)
      draw_software(whole, same);
    else
      draw_accelerated();
    std::swap(list_, last_);
  }
  warm_upcoming();
}

void WindowedBackend::prepare(Node& screen) {
  if (!renderer_ || !canvas_) return;
  upcoming_.clear();
  // What fades in as the screen starts is made ahead at full alpha: its faded copies are then
  // made from that one.
  TreeRenderer::render(&screen, upcoming_, true);
  canvas_->prefetch(upcoming_);
  // Then, on workers of their own, the images of the items hidden among the shown ones: a state an
  // element shows in the screen's first frames, or as it enters the tree. What a hidden item
  // holds (a closed panel) waits until it is opened.
  DisplayList hidden;
  std::vector<Node*> pending{&screen};
  while (!pending.empty()) {
    Node* n = pending.back();
    pending.pop_back();
    if (auto* item = kind_cast<CanvasItem>(n); item && !item->visible()) {
      item->draw(hidden);
      continue;
    }
    for (std::size_t i = n->child_count(); i-- > 0;) pending.push_back(n->child(i));
  }
  canvas_->prefetch(hidden);
  // Its text and stretched copies are made a slice at a time after the frames meanwhile.
  upcoming_at_ = 0;
  upcoming_frames_ = kind_ == RendererKind::Software ? static_cast<long>(SdlCanvas::kWarmHoldFrames) / 2 : 0;
}

void WindowedBackend::warm_upcoming() {
  if (upcoming_frames_ <= 0 || !canvas_) return;
  --upcoming_frames_;
  // Up to a point of the frame, counted from its start, so a frame that cost more makes less.
  const Uint64 stop = frame_began_ + static_cast<Uint64>(kWarmUntilSeconds * perf_freq_);
  if (SDL_GetPerformanceCounter() >= stop) return;
  upcoming_at_ = canvas_->warm(
      upcoming_, output_box_.view(), upcoming_at_, [stop] { return SDL_GetPerformanceCounter() >= stop; },
      kWarmPixelsPerFrame);
  if (upcoming_at_ >= upcoming_.size()) upcoming_frames_ = 0;
}

bool WindowedBackend::present_held(SceneTree& tree, const CanvasLayer& holder) {
  list_.clear();
  list_.set_transform({});
  list_.set_modulate({});
  TreeRenderer::render(tree.root(), list_, false, holder.layer());
  const bool fresh = !canvas_->holding() || held_serial_ != holder.hold_serial() || force_redraw_;
  if (!fresh && list_.same_prefix(last_) == list_.size() && list_.size() == last_.size()) {
    ++skipped_;
    return true;
  }
  if (fresh) {
    // The picture: the frame as it is now, without the holding layer and those above it.
    below_.clear();
    below_.set_transform({});
    below_.set_modulate({});
    below_.fill_rect(Rect2({0, 0}, kCanvas), options_.background);
    TreeRenderer::render(tree.root(), below_, false, INT_MIN, holder.layer());
    // The output still shows the last frame: only where that differs from what lies below
    // (what moved since, what the upper layers drew) is drawn again before it is held.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (force_redraw_) partial_.invalidate();
    partial_.draw(*canvas_, below_, output_box_.view(), options_.bars, ow, oh, &last_,
                  below_.same_prefix(last_));
    if (!canvas_->hold_output()) {
      // Drawn as usual instead, from the start: the output now shows no whole frame.
      canvas_->end_frame();
      partial_.invalidate();
      force_redraw_ = true;
      return false;
    }
    held_serial_ = holder.hold_serial();
    commands_drawn_ += below_.size();
  }
  canvas_->begin_frame(output_box_.view(), options_.bars);
  canvas_->draw_held();
  canvas_->preload(list_);
  list_.replay(*canvas_);
  canvas_->end_frame();
  give_back_freed_memory();
  SDL_RenderPresent(renderer_);
  commands_drawn_ += list_.size();
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  pixels_drawn_ = static_cast<long long>(ow) * oh;
  ++drawn_;
  force_redraw_ = false;
  // The next frame drawn from the tree is drawn whole: the output no longer shows its list.
  partial_.invalidate();
  std::swap(list_, last_);
  return true;
}

void WindowedBackend::draw_accelerated() {
  commands_drawn_ = list_.size();
  canvas_->preload(list_);
  canvas_->begin_frame(output_box_.view(), options_.bars);
  list_.replay(*canvas_);
  canvas_->end_frame();
  SDL_RenderPresent(renderer_);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  pixels_drawn_ = static_cast<long long>(ow) * oh;
  ++drawn_;
}

void WindowedBackend::give_back_freed_memory() {
  // The caches let go of text lines, small copies and their bookkeeping all the time; those
  // come back to the heap between blocks still in use, where the C library keeps their pages
  // (it gives back only the top of the heap), megabytes over an hour of play. Now and then
  // the free pages go back to the system (well under a millisecond).
  const double t = now();
  if (t < next_trim_) return;
  next_trim_ = t + kTrimSeconds;
  malloc_trim(0);
}

void WindowedBackend::draw_software(bool whole, std::size_t same_prefix) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (whole) partial_.invalidate();
  commands_drawn_ = list_.size();
  const std::vector<PixelBox>& boxes =
      partial_.draw(*canvas_, list_, output_box_.view(), options_.bars, ow, oh, &last_, same_prefix);
  canvas_->end_frame();
  give_back_freed_memory();
  if (boxes.empty()) {
    // The commands changed but not a pixel they draw (a move of a hundredth of a pixel).
    ++skipped_;
    return;
  }
  for (const PixelBox& b : boxes) pixels_drawn_ += b.area();
  ++drawn_;
  if (partial_.drew_everything()) {
    SDL_RenderPresent(renderer_);
    return;
  }
  // The software renderer draws into the window's surface: only the changed rectangles of it
  // are sent to the screen.
  SDL_RenderFlush(renderer_);
  std::vector<SDL_Rect> rects;
  rects.reserve(boxes.size());
  for (const PixelBox& b : boxes) rects.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
  if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
    SDL_RenderPresent(renderer_);
    force_redraw_ = true;
  }
}

std::optional<Image> WindowedBackend::capture(SceneTree& tree) {
  const bool transparent = display_server().transparent_background();
  return OffscreenRenderer::render(tree.root(), kCanvas,
                                   transparent ? Color(0, 0, 0, 0) : options_.background);
}

}  // namespace fw

#include "framework/render/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "framework/render/DisplayList.h"
#include "framework/render/FontLibrary.h"
#include "framework/render/GradientTexture.h"

namespace fw {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Half the width of the feathered rim, in output pixels.
constexpr double kFeather = 0.5;
// SDL's software renderer overflows once eight times a textured triangle's area (in pixels)
// times its texel coordinates passes 2^31. The pieces of a textured quad are parallelograms
// with sides of at most sqrt(kTriangleProduct / texels) pixels, so that product stays within
// 4 * kTriangleProduct, a quarter of the limit.
constexpr double kTriangleProduct = static_cast<double>(1u << 27);
// Pieces along one side of a textured quad, at most.
constexpr int kMaxPieces = 64;

Uint8 to_byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

SDL_Vertex vertex(Vec2 p, SDL_Color c) {
  SDL_Vertex v;
  v.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
  v.color = c;
  v.tex_coord = {0, 0};
  return v;
}

bool axis_aligned(const Transform2D& t) { return std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9; }

// Removes points closer than a tenth of a pixel to their neighbour (they make no edge).
void dedupe(std::vector<Vec2>& pts) {
  std::vector<Vec2> out;
  out.reserve(pts.size());
  for (const Vec2& p : pts)
    if (out.empty() || (p - out.back()).length() > 0.1) out.push_back(p);
  while (out.size() > 1 && (out.front() - out.back()).length() <= 0.1) out.pop_back();
  pts.swap(out);
}

// Outward unit normals at each vertex (mitred, limited) of a closed outline.
void vertex_normals(const std::vector<Vec2>& pts, std::vector<Vec2>& normals) {
  const std::size_t n = pts.size();
  double area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  const double sign = area >= 0 ? 1.0 : -1.0;
  normals.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
    auto edge_normal = [sign](Vec2 a, Vec2 b) {
      const Vec2 d = b - a;
      const double len = d.length();
      if (len <= 0) return Vec2{};
      // With counter-clockwise winding in y-down space the outward side is (dy, -dx).
      return Vec2(d.y, -d.x) * (sign / len);
    };
    const Vec2 n0 = edge_normal(prev, cur), n1 = edge_normal(cur, next);
    Vec2 m = n0 + n1;
    const double len = m.length();
    if (len < 1e-9) {
      normals[i] = n1;
      continue;
    }
    m = m / len;
    // Mitre length 1/cos(half angle), limited so sharp corners do not spike.
    const double cosine = std::max(0.5, m.x * n1.x + m.y * n1.y);
    normals[i] = m / cosine;
  }
}

PixelBox box_of(const SDL_Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }

// Texels of transparent margin kept around an image's content, so the filter that stretches it
// still fades its edges into the transparent texels beyond them.
constexpr int kContentMargin = 2;

// The smallest rectangle of a 32-bit ARGB surface holding every pixel whose alpha is not zero,
// grown by `margin` on each side within the surface; empty when every pixel is transparent.
// Each side is found scanning inwards, stopping at the first such pixel.
SDL_Rect content_rect(const SDL_Surface* s, int margin) {
  const auto* base = static_cast<const std::uint8_t*>(s->pixels);
  auto row = [&](int y) {
    return reinterpret_cast<const Uint32*>(base + static_cast<std::ptrdiff_t>(y) * s->pitch);
  };
  auto row_empty = [&](int y) {
    const Uint32* r = row(y);
    for (int x = 0; x < s->w; ++x)
      if (r[x] >> 24) return false;
    return true;
  };
  int top = 0;
  while (top < s->h && row_empty(top)) ++top;
  if (top == s->h) return {0, 0, 0, 0};
  int bottom = s->h - 1;
  while (row_empty(bottom)) --bottom;
  int left = s->w, right = -1;
  for (int y = top; y <= bottom; ++y) {
    const Uint32* r = row(y);
    for (int x = 0; x < left; ++x)
      if (r[x] >> 24) {
        left = x;
        break;
      }
    for (int x = s->w - 1; x > right; --x)
      if (r[x] >> 24) {
        right = x;
        break;
      }
  }
  const int x0 = std::max(0, left - margin), y0 = std::max(0, top - margin);
  const int x1 = std::min(s->w, right + 1 + margin), y1 = std::min(s->h, bottom + 1 + margin);
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer)
    : renderer_(renderer),
      software_(TextureCache::is_software(renderer)),
      textures_(renderer),
      text_(renderer),
      scaled_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() { let_go_held(); }

bool SdlCanvas::hold_output() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  // In the output's own format, so putting it back is a straight copy.
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  Uint32 format = window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
  if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(format))
    format = SDL_PIXELFORMAT_ARGB8888;
  int held_w = 0, held_h = 0;
  Uint32 held_format = 0;
  if (held_ && (SDL_QueryTexture(held_, &held_format, nullptr, &held_w, &held_h) != 0 || held_w != w ||
                held_h != h || held_format != format))
    let_go_held();
  if (!held_) {
    held_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!held_) return false;
    SDL_SetTextureBlendMode(held_, SDL_BLENDMODE_NONE);
  }
  // The whole output, whatever the clip.
  if (!update_held({PixelBox{0, 0, w, h}})) {
    let_go_held();
    return false;
  }
  return true;
}

void SdlCanvas::draw_held() {
  if (!held_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, held_, nullptr, nullptr);
  apply_clip();
}

bool SdlCanvas::update_held(const std::vector<PixelBox>& regions) {
  if (!held_) return false;
  Uint32 format = 0;
  int w = 0, h = 0;
  if (SDL_QueryTexture(held_, &format, nullptr, &w, &h) != 0) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(held_, nullptr, &pixels, &pitch) != 0) return false;
  bool read = true;
  for (const PixelBox& b : regions) {
    const int x0 = std::max(0, b.x0), y0 = std::max(0, b.y0), x1 = std::min(w, b.x1), y1 = std::min(h, b.y1);
    if (x1 <= x0 || y1 <= y0) continue;
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    auto* at = static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y0) * pitch +
               static_cast<std::ptrdiff_t>(x0) * SDL_BYTESPERPIXEL(format);
    read = SDL_RenderReadPixels(renderer_, &r, format, at, pitch) == 0 && read;
  }
  SDL_UnlockTexture(held_);
  return read;
}

void SdlCanvas::let_go_held() {
  if (held_) SDL_DestroyTexture(held_);
  held_ = nullptr;
}

std::optional<SDL_Rect> SdlCanvas::bounds_px(const Transform2D& view) const {
  if (!bounds_) return std::nullopt;
  const Vec2 a = view.apply(bounds_->position), b = view.apply(bounds_->end());
  const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x))),
            x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
  const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y))),
            y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
  // SDL takes an empty clip for none at all; an empty one is kept off-screen instead.
  if (x1 <= x0 || y1 <= y0) return SDL_Rect{-10, -10, 1, 1};
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

void SdlCanvas::begin_frame(const Transform2D& view, const Color& clear) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, to_byte(clear.r), to_byte(clear.g), to_byte(clear.b), to_byte(clear.a));
  SDL_RenderClear(renderer_);
  begin_over(view);
}

void SdlCanvas::begin_over(const Transform2D& view) {
  view_ = view;
  transform_ = {};
  modulate_ = {};
  clips_.clear();
  base_clips_ = 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (const auto b = bounds_px(view)) {
    clips_.assign(1, *b);
    base_clips_ = 1;
    apply_clip();
  }
}

void SdlCanvas::begin_region(const Transform2D& view, const PixelBox& region, const Color& clear) {
  view_ = view;
  transform_ = {};
  modulate_ = {};
  // SDL takes an empty clip for none at all; an empty region is kept off-screen instead.
  const SDL_Rect r = region.empty()
                         ? SDL_Rect{-10, -10, 1, 1}
                         : SDL_Rect{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
  clips_.assign(1, r);
  base_clips_ = 1;
  apply_clip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, to_byte(clear.r), to_byte(clear.g), to_byte(clear.b), to_byte(clear.a));
  SDL_RenderFillRect(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (const auto b = bounds_px(view)) {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&r, &*b, &inside)) inside = {-10, -10, 1, 1};
    clips_.assign(1, inside);
    apply_clip();
  }
}

void SdlCanvas::drop_caches() {
  scaled_.clear();
  text_.clear();
  textures_.let_go();
}

void SdlCanvas::end_frame() {
  text_.end_frame();
  textures_.end_frame();
  scaled_.end_frame();
  base_clips_ = 0;
  if (!clips_.empty()) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void SdlCanvas::preload(const DisplayList& list) {
  static thread_local std::vector<const std::string*> paths;
  paths.clear();
  list.texture_paths(paths);
  textures_.preload(paths);
}

void SdlCanvas::prefetch(const DisplayList& list) {
  std::vector<const std::string*> paths;
  list.texture_paths(paths);
  textures_.prefetch(paths);
}

std::size_t SdlCanvas::warm(const DisplayList& list, const Transform2D& view, std::size_t first,
                            const std::function<bool()>& out_of_time, std::int64_t max_pixels) {
  if (!software_) return list.size();
  warm_pixels_ = 0;
  warm_pixel_allowance_ = max_pixels;
  const Transform2D keep_view = view_;
  view_ = view;
  clips_.clear();
  base_clips_ = 0;
  warming_ = true;
  scaled_.hold_new(kWarmHoldFrames);
  std::size_t i = first;
  for (; i < list.size() && !out_of_time(); ++i) {
    warm_blocked_ = false;
    list.replay_command(i, *this);
    if (warm_blocked_) break;
  }
  warming_ = false;
  scaled_.hold_new(0);
  clips_.clear();
  verts_.clear();
  indices_.clear();
  transform_ = {};
  modulate_ = {};
  view_ = keep_view;
  return i;
}

void SdlCanvas::probe(const DisplayList& list, const Transform2D& view, std::vector<Footprint>& out,
                      ProbedList previous) {
  preload(list);
  wishes_.clear();
  const Transform2D keep_view = view_;
  view_ = view;
  clips_.clear();
  base_clips_ = 0;
  if (const auto b = bounds_px(view)) clips_.assign(1, *b);
  base_clips_ = clips_.size();
  probing_ = true;
  out.reserve(out.size() + list.size());
  // Most of a frame is what the last one drew: the same command at the same place, under the
  // same clips (every clip command before it the same), touches the same pixels the same way.
  // Once a clip differs, the clips of everything after it may, so the rest is probed.
  bool reuse = previous.list && previous.footprints;
  // Keeping the copies shown, a command taken over keeps the copies it had in the last probe;
  // when that probe is not the one whose footprints are taken over (they are not known), every
  // command is probed.
  if (keep_shown_ && reuse &&
      (shown_begin_.size() != previous.footprints->size() + 1 ||
       hash_footprints(previous.footprints->data(), previous.footprints->size()) != shown_footprints_))
    reuse = false;
  const std::size_t first_out = out.size();
  next_shown_.clear();
  next_shown_begin_.clear();
  // Which commands of the last probe are taken over, at the same place: the copies of the
  // others are shown no more, those of the commands probed now are.
  const std::size_t shown_commands = shown_begin_.empty() ? 0 : shown_begin_.size() - 1;
  if (keep_shown_) shown_taken_.assign(shown_commands, 0);
  reused_ = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (keep_shown_) next_shown_begin_.push_back(static_cast<std::uint32_t>(next_shown_.size()));
    const bool same = reuse && i < previous.footprints->size() &&
                      (i < previous.same_prefix || list.same_command(i, *previous.list));
    if (list.is_clip(i) && !same) reuse = false;
    if (same && !list.is_clip(i)) {
      out.push_back((*previous.footprints)[i]);
      if (keep_shown_) {
        next_shown_.insert(next_shown_.end(), shown_.begin() + shown_begin_[i],
                           shown_.begin() + shown_begin_[i + 1]);
        shown_taken_[i] = 1;
      }
      ++reused_;
      continue;
    }
    probe_box_ = {};
    probe_hash_ = {};
    const std::size_t keys_before = next_shown_.size();
    list.replay_command(i, *this);
    out.push_back({probe_box_, probe_hash_.value()});
    for (std::size_t k = keys_before; k < next_shown_.size(); ++k) scaled_.show(next_shown_[k], 1);
  }
  probing_ = false;
  if (keep_shown_) {
    for (std::size_t i = 0; i < shown_commands; ++i)
      if (!shown_taken_[i])
        for (std::uint32_t k = shown_begin_[i]; k < shown_begin_[i + 1]; ++k) scaled_.show(shown_[k], -1);
    next_shown_begin_.push_back(static_cast<std::uint32_t>(next_shown_.size()));
    std::swap(shown_, next_shown_);
    std::swap(shown_begin_, next_shown_begin_);
    shown_footprints_ = hash_footprints(out.data() + first_out, out.size() - first_out);
  }
  clips_.clear();
  transform_ = {};
  modulate_ = {};
  view_ = keep_view;
  if (!wishes_.empty() || !probe_reload_.empty()) make_copies();
}

void SdlCanvas::keep_shown_copies(bool keep) {
  if (keep == keep_shown_) return;
  keep_shown_ = keep;
  shown_.clear();
  shown_begin_.clear();
  scaled_.clear_shown();
}

std::uint64_t SdlCanvas::hash_footprints(const Footprint* first, std::size_t count) {
  SignatureHash h;
  h.add(count);
  for (std::size_t i = 0; i < count; ++i) h.add(first[i].signature);
  return h.value();
}

void SdlCanvas::make_copies() {
  // The images let go that a copy needs are decoded again, and every copy wished for is
  // stretched on the thread that has its image's pixels. A few small copies (a figure that
  // breathes makes one a frame) are cheaper made as they are drawn than threads started.
  std::int64_t pixels = 0;
  for (const Wish& w : wishes_) pixels += static_cast<std::int64_t>(w.key.w) * w.key.h;
  if (probe_reload_.empty() && pixels < kCopiesAheadPixels) {
    wishes_.clear();
    return;
  }
  std::vector<const std::string*> paths = probe_reload_;
  probe_reload_.clear();
  for (const Wish& w : wishes_) paths.push_back(w.path);
  // The copies each image is to give, once, the plain ones before the tints made from them.
  std::unordered_map<std::string_view, std::vector<const Wish*>> by_image;
  std::unordered_set<ScaledTextures::Key, ScaledTextures::KeyHash> seen;
  for (const Wish& w : wishes_)
    if (seen.insert(w.key).second) by_image[*w.path].push_back(&w);
  for (auto& [image, wished] : by_image)
    std::stable_partition(wished.begin(), wished.end(),
                          [](const Wish* w) { return w->key.tint == ScaledTextures::kUntinted; });
  // Filled on the workers through pointers: never moved meanwhile.
  std::vector<ScaledTextures::PendingCopy> pending;
  pending.reserve(seen.size());
  textures_.preload(paths, true, [&](const std::string& path) -> std::function<void(SDL_Surface*)> {
    const auto it = by_image.find(path);
    if (it == by_image.end()) return {};
    const std::size_t first = pending.size();
    for (const Wish* w : it->second) {
      ScaledTextures::PendingCopy c;
      c.key = w->key;
      c.nearest = w->nearest;
      if (scaled_.begin_copy(c)) pending.push_back(c);
    }
    if (pending.size() == first) return {};
    return [copies = pending.data() + first, n = pending.size() - first](SDL_Surface* image) {
      for (std::size_t i = 0; i < n; ++i) {
        ScaledTextures::PendingCopy& c = copies[i];
        const ScaledTextures::PendingCopy* plain = nullptr;
        if (c.key.tint != ScaledTextures::kUntinted)
          for (std::size_t j = 0; j < i && !plain; ++j)
            if (copies[j].key.tint == ScaledTextures::kUntinted && copies[j].key.same_plain(c.key))
              plain = &copies[j];
        ScaledTextures::fill_copy(c, image, plain);
      }
    };
  });
  for (ScaledTextures::PendingCopy& c : pending) scaled_.end_copy(c);
  wishes_.clear();
}

void SdlCanvas::touch_box(PixelBox box) {
  if (!clips_.empty()) {
    const SDL_Rect& c = clips_.back();
    box = box.intersection(box_of(c));
    probe_hash_.add(c);
  }
  probe_box_ = probe_box_.united(box);
}

SDL_Color SdlCanvas::to_sdl(const Color& c) const {
  const Color m = modulate_ * c;
  return {to_byte(m.r), to_byte(m.g), to_byte(m.b), to_byte(m.a)};
}

void SdlCanvas::flush(SDL_Texture* texture, std::uint64_t id) {
  if (probing_) {
    if (!indices_.empty()) {
      float x0 = verts_[0].position.x, x1 = x0, y0 = verts_[0].position.y, y1 = y0;
      for (const SDL_Vertex& v : verts_) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
      }
      // A pixel more on every side than the triangles reach: the rasteriser's rounding.
      touch_box({static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                 static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1});
      probe_hash_.add('G');
      probe_hash_.add(texture ? id : 0);
      probe_hash_.bytes(verts_.data(), verts_.size() * sizeof(SDL_Vertex));
      probe_hash_.bytes(indices_.data(), indices_.size() * sizeof(int));
    }
    verts_.clear();
    indices_.clear();
    return;
  }
  if (!indices_.empty() && !warming_)
    SDL_RenderGeometry(renderer_, texture, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  verts_.clear();
  indices_.clear();
}

void SdlCanvas::fill_convex(std::vector<Vec2>& pts, SDL_Color color) {
  dedupe(pts);
  const std::size_t n = pts.size();
  if (n < 3 || color.a == 0) return;
  vertex_normals(pts, normals_);
  SDL_Color clear = color;
  clear.a = 0;
  Vec2 centre;
  for (const Vec2& p : pts) centre += p;
  centre = centre / static_cast<double>(n);
  const int c = 0;
  verts_.push_back(vertex(centre, color));
  // Per outline point: an inner vertex (full colour) and an outer one (transparent).
  for (std::size_t i = 0; i < n; ++i) {
    verts_.push_back(vertex(pts[i] - normals_[i] * kFeather, color));
    verts_.push_back(vertex(pts[i] + normals_[i] * kFeather, clear));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int in0 = 1 + static_cast<int>(2 * i), out0 = in0 + 1;
    const int in1 = 1 + static_cast<int>(2 * ((i + 1) % n)), out1 = in1 + 1;
    indices_.insert(indices_.end(), {c, in0, in1, in0, out0, out1, in0, out1, in1});
  }
  flush();
}

void SdlCanvas::stroke_convex(std::vector<Vec2>& pts, double width, SDL_Color color) {
  dedupe(pts);
  const std::size_t n = pts.size();
  if (n < 2 || color.a == 0 || width <= 0) return;
  vertex_normals(pts, normals_);
  // A stroke thinner than a pixel is drawn one pixel wide and fainter, so it does not shimmer.
  if (width < 1.0) {
    color.a = static_cast<Uint8>(color.a * width);
    width = 1.0;
  }
  SDL_Color clear = color;
  clear.a = 0;
  const double h = width * 0.5;
  const double offsets[4] = {h + kFeather, h - kFeather, -h + kFeather, -h - kFeather};
  const SDL_Color colours[4] = {clear, color, color, clear};
  for (std::size_t i = 0; i < n; ++i)
    for (int k = 0; k < 4; ++k) verts_.push_back(vertex(pts[i] + normals_[i] * offsets[k], colours[k]));
  for (std::size_t i = 0; i < n; ++i) {
    const int a = static_cast<int>(4 * i), b = static_cast<int>(4 * ((i + 1) % n));
    for (int k = 0; k < 3; ++k)
      indices_.insert(indices_.end(), {a + k, a + k + 1, b + k + 1, a + k, b + k + 1, b + k});
  }
  flush();
}

void SdlCanvas::fill_px(double x0, double y0, double x1, double y1, SDL_Color c) {
  const int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
  const int ix1 = static_cast<int>(std::lround(x1)), iy1 = static_cast<int>(std::lround(y1));
  if (ix1 <= ix0 || iy1 <= iy0) return;
  const SDL_Rect r{ix0, iy0, ix1 - ix0, iy1 - iy0};
  solid_rect(r, c);
}

void SdlCanvas::solid_rect(const SDL_Rect& r, SDL_Color c) {
  if (probing_) {
    touch_box(box_of(r));
    probe_hash_.add('R');
    probe_hash_.add(r);
    probe_hash_.add(c);
    return;
  }
  if (warming_) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  // An opaque fill needs no blending; the software renderer then copies instead of mixing
  // every pixel, which is most of the cost of a frame.
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &r);
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::corner(Vec2 centre, double inner, double outer, double start, SDL_Color color) {
  if (outer <= 0 || color.a == 0) return;
  if (software_) return corner_pixels(centre, inner, outer, start, color);
  SDL_Color clear = color;
  clear.a = 0;
  const int seg = std::clamp(static_cast<int>(std::ceil(outer * kPi / 2 / 2.5)), 2, 24);
  const bool disc = inner <= kFeather;
  const int base = static_cast<int>(verts_.size());
  if (disc) verts_.push_back(vertex(centre, color));
  for (int i = 0; i <= seg; ++i) {
    const double a = start + (kPi / 2) * i / seg;
    const Vec2 d(std::cos(a), std::sin(a));
    if (!disc) {
      verts_.push_back(vertex(centre + d * (inner - kFeather), clear));
      verts_.push_back(vertex(centre + d * (inner + kFeather), color));
    }
    verts_.push_back(vertex(centre + d * (outer - kFeather), color));
    verts_.push_back(vertex(centre + d * (outer + kFeather), clear));
  }
  const int per = disc ? 2 : 4;
  const int first = disc ? base + 1 : base;
  for (int i = 0; i < seg; ++i) {
    const int a = first + i * per, b = a + per;
    if (disc) indices_.insert(indices_.end(), {base, a, b});
    for (int k = 0; k < per - 1; ++k)
      indices_.insert(indices_.end(), {a + k, a + k + 1, b + k + 1, a + k, b + k + 1, b + k});
  }
}

void SdlCanvas::corner_pixels(Vec2 centre, double inner, double outer, double start, SDL_Color color) {
  // The quarter: which way x and y run from the centre (start -pi/2: right and up, 0: right and
  // down, pi/2: left and down, pi: left and up).
  const int quarter = static_cast<int>(std::lround(start / (kPi / 2))) & 3;  // 3, 0, 1, 2
  const int sx = quarter == 1 || quarter == 2 ? -1 : 1, sy = quarter == 2 || quarter == 3 ? -1 : 1;
  const int n = static_cast<int>(std::ceil(outer));
  const int cx = static_cast<int>(std::lround(centre.x)), cy = static_cast<int>(std::lround(centre.y));
  const Vec2 a(sx > 0 ? cx : cx - n, sy > 0 ? cy : cy - n);
  Source source;
  source.width = source.height = n;
  SignatureHash id;
  id.text("corner");
  id.add(inner);
  id.add(outer);
  id.add(quarter);
  id.add(color);
  source.id = id.value();
  source.make_pixels = [=]() -> SDL_Surface* {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const bool ring = inner > kFeather;
    for (int j = 0; j < n; ++j) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) +
                                            static_cast<std::ptrdiff_t>(j) * s->pitch);
      for (int i = 0; i < n; ++i) {
        // The pixel's centre from the corner's centre; the edge softened over the pixel's width
        // across it (one pixel along an axis, 1.41 on the diagonal), which is close to the
        // share of the pixel the ring covers.
        const double dx = (sx > 0 ? i : n - 1 - i) + 0.5, dy = (sy > 0 ? j : n - 1 - j) + 0.5;
        const double d = std::hypot(dx, dy);
        const double across = (dx + dy) / d;
        double cover = std::clamp((outer - d) / across + 0.5, 0.0, 1.0);
        if (ring) cover *= std::clamp((d - inner) / across + 0.5, 0.0, 1.0);
        const Uint32 alpha = static_cast<Uint32>(std::lround(color.a * cover));
        row[i] =
            alpha << 24 | static_cast<Uint32>(color.r) << 16 | static_cast<Uint32>(color.g) << 8 | color.b;
      }
    }
    return s;
  };
  blit_pixels(source, a, a + Vec2(n, n), Rect2(0, 0, n, n), {255, 255, 255, 255});
}

void SdlCanvas::fill_upright_rounded(double x0, double y0, double x1, double y1, double r, SDL_Color c) {
  x0 = std::round(x0), y0 = std::round(y0), x1 = std::round(x1), y1 = std::round(y1);
  r = std::min(std::round(r), std::floor(std::min(x1 - x0, y1 - y0) / 2));
  if (x1 <= x0 || y1 <= y0) return;
  if (r < 1) return fill_px(x0, y0, x1, y1, c);
  fill_px(x0 + r, y0, x1 - r, y1, c);
  fill_px(x0, y0 + r, x0 + r, y1 - r, c);
  fill_px(x1 - r, y0 + r, x1, y1 - r, c);
  corner({x1 - r, y0 + r}, 0, r, -kPi / 2, c);
  corner({x1 - r, y1 - r}, 0, r, 0, c);
  corner({x0 + r, y1 - r}, 0, r, kPi / 2, c);
  corner({x0 + r, y0 + r}, 0, r, kPi, c);
  flush();
}

void SdlCanvas::stroke_upright_rounded(double x0, double y0, double x1, double y1, double r, double w,
                                       SDL_Color c) {
  // The outer edge of the stroke, on whole pixels, and a whole-pixel width.
  const double h = w * 0.5;
  double ox0 = std::round(x0 - h), oy0 = std::round(y0 - h), ox1 = std::round(x1 + h),
         oy1 = std::round(y1 + h);
  const double wp = std::max(1.0, std::round(w));
  if (ox1 - ox0 <= 2 * wp || oy1 - oy0 <= 2 * wp) return fill_upright_rounded(ox0, oy0, ox1, oy1, r + h, c);
  const double ro = std::min(std::round(r + h), std::floor(std::min(ox1 - ox0, oy1 - oy0) / 2));
  const double ri = ro - wp;
  const double k = std::max(ro, wp);  // where the straight parts begin
  fill_px(ox0 + k, oy0, ox1 - k, oy0 + wp, c);
  fill_px(ox0 + k, oy1 - wp, ox1 - k, oy1, c);
  fill_px(ox0, oy0 + k, ox0 + wp, oy1 - k, c);
  fill_px(ox1 - wp, oy0 + k, ox1, oy1 - k, c);
  if (ro < 1) {
    // Square corners: small squares close the frame.
    fill_px(ox0, oy0, ox0 + k, oy0 + wp, c), fill_px(ox1 - k, oy0, ox1, oy0 + wp, c);
    fill_px(ox0, oy1 - wp, ox0 + k, oy1, c), fill_px(ox1 - k, oy1 - wp, ox1, oy1, c);
    fill_px(ox0, oy0 + wp, ox0 + wp, oy0 + k, c), fill_px(ox1 - wp, oy0 + wp, ox1, oy0 + k, c);
    fill_px(ox0, oy1 - k, ox0 + wp, oy1 - wp, c), fill_px(ox1 - wp, oy1 - k, ox1, oy1 - wp, c);
    return;
  }
  if (ri <= 0) {
    // The stroke is wider than the corner is round: the corner box is filled where the outer
    // arc allows, and the inner corner is square.
    corner({ox1 - ro, oy0 + ro}, 0, ro, -kPi / 2, c);
    corner({ox1 - ro, oy1 - ro}, 0, ro, 0, c);
    corner({ox0 + ro, oy1 - ro}, 0, ro, kPi / 2, c);
    corner({ox0 + ro, oy0 + ro}, 0, ro, kPi, c);
    flush();
    fill_px(ox0 + ro, oy0, ox0 + k, oy0 + wp, c), fill_px(ox1 - k, oy0, ox1 - ro, oy0 + wp, c);
    fill_px(ox0 + ro, oy1 - wp, ox0 + k, oy1, c), fill_px(ox1 - k, oy1 - wp, ox1 - ro, oy1, c);
    fill_px(ox0, oy0 + ro, ox0 + wp, oy0 + k, c), fill_px(ox1 - wp, oy0 + ro, ox1, oy0 + k, c);
    fill_px(ox0, oy1 - k, ox0 + wp, oy1 - ro, c), fill_px(ox1 - wp, oy1 - k, ox1, oy1 - ro, c);
    return;
  }
  corner({ox1 - ro, oy0 + ro}, ri, ro, -kPi / 2, c);
  corner({ox1 - ro, oy1 - ro}, ri, ro, 0, c);
  corner({ox0 + ro, oy1 - ro}, ri, ro, kPi / 2, c);
  corner({ox0 + ro, oy0 + ro}, ri, ro, kPi, c);
  flush();
}

void SdlCanvas::rounded_path(const Rect2& rect, double radius, double px_per_unit,
                             std::vector<Vec2>& out) const {
  out.clear();
  const double r = std::clamp(radius, 0.0, std::min(rect.size.x, rect.size.y) * 0.5);
  const Vec2 p0 = rect.position, p1 = rect.end();
  if (r <= 0) {
    out = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
    return;
  }
  // Enough segments per quarter that no facet is longer than about three pixels.
  const int seg = std::clamp(static_cast<int>(std::ceil(r * px_per_unit * kPi / 2 / 3.0)), 2, 24);
  const Vec2 centres[4] = {
      {p1.x - r, p0.y + r}, {p1.x - r, p1.y - r}, {p0.x + r, p1.y - r}, {p0.x + r, p0.y + r}};
  for (int corner = 0; corner < 4; ++corner) {
    const double start = -kPi / 2 + corner * kPi / 2;
    for (int i = 0; i <= seg; ++i) {
      const double a = start + (kPi / 2) * i / seg;
      out.push_back(centres[corner] + Vec2(std::cos(a), std::sin(a)) * r);
    }
  }
}

void SdlCanvas::fill_rect(const Rect2& rect, const Color& color) {
  const Transform2D t = full();
  const SDL_Color c = to_sdl(color);
  if (c.a == 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
  if (axis_aligned(t)) {
    // Plain rectangles snap to whole pixels: crisp edges and no seams between neighbours.
    const Vec2 a = t.apply(rect.position), b = t.apply(rect.end());
    const double x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
    const double y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                     static_cast<int>(y1 - y0)};
    solid_rect(r, c);
    return;
  }
  path_ = {t.apply(rect.position), t.apply({rect.end().x, rect.position.y}), t.apply(rect.end()),
           t.apply({rect.position.x, rect.end().y})};
  fill_convex(path_, c);
}

void SdlCanvas::fill_rounded_rect(const Rect2& rect, double radius, const Color& color) {
  if (radius <= 0) return fill_rect(rect, color);
  const Transform2D t = full();
  const SDL_Color c = to_sdl(color);
  if (c.a == 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
  if (axis_aligned(t) && t.a > 0 && t.d > 0) {
    const Vec2 a = t.apply(rect.position), b = t.apply(rect.end());
    return fill_upright_rounded(a.x, a.y, b.x, b.y, radius * std::min(t.a, t.d), c);
  }
  const Vec2 s = t.scale();
  rounded_path(rect, radius, std::max(s.x, s.y), path_);
  for (Vec2& p : path_) p = t.apply(p);
  fill_convex(path_, c);
}

void SdlCanvas::stroke_rounded_rect(const Rect2& rect, double radius, double width, const Color& color) {
  const Transform2D t = full();
  const SDL_Color c = to_sdl(color);
  if (c.a == 0 || width <= 0) return;
  if (axis_aligned(t) && t.a > 0 && t.d > 0 && rect.size.x > 0 && rect.size.y > 0) {
    const Vec2 a = t.apply(rect.position), b = t.apply(rect.end());
    const double k = std::min(t.a, t.d);
    return stroke_upright_rounded(a.x, a.y, b.x, b.y, std::max(0.0, radius) * k, width * k, c);
  }
  const Vec2 s = t.scale();
  rounded_path(rect, radius, std::max(s.x, s.y), path_);
  for (Vec2& p : path_) p = t.apply(p);
  stroke_convex(path_, width * (s.x + s.y) * 0.5, c);
}

void SdlCanvas::fill_circle(Vec2 center, double radius, const Color& color) {
  const Transform2D t = full();
  const SDL_Color c = to_sdl(color);
  if (c.a == 0 || radius <= 0) return;
  const Vec2 s = t.scale();
  const double px = radius * std::max(s.x, s.y);
  const int seg = std::clamp(static_cast<int>(std::ceil(px * 2 * kPi / 3.0)), 12, 128);
  path_.clear();
  for (int i = 0; i < seg; ++i) {
    const double a = 2 * kPi * i / seg;
    path_.push_back(t.apply(center + Vec2(std::cos(a), std::sin(a)) * radius));
  }
  fill_convex(path_, c);
}

void SdlCanvas::draw_line(Vec2 from, Vec2 to, double width, const Color& color) {
  const Transform2D t = full();
  const SDL_Color c = to_sdl(color);
  if (c.a == 0) return;
  const Vec2 a = t.apply(from), b = t.apply(to);
  const Vec2 d = b - a;
  const double len = d.length();
  if (len <= 0) return;
  const Vec2 s = t.scale();
  double w = std::max(width, 0.0) * (s.x + s.y) * 0.5;
  SDL_Color col = c;
  if (w < 1.0) {
    col.a = static_cast<Uint8>(col.a * std::max(w, 0.25));
    w = 1.0;
  }
  const Vec2 n = Vec2(-d.y, d.x) * (w * 0.5 / len);
  path_ = {a + n, b + n, b - n, a - n};
  fill_convex(path_, col);
}

void SdlCanvas::blit(const Source& source, const Rect2& dest, std::optional<Rect2> src, const Color& tint) {
  if ((!source.texture && source.id == 0) || dest.size.x == 0 || dest.size.y == 0) return;
  const Color m = modulate_ * tint;
  if (m.a <= 0) return;
  const Rect2 part = src.value_or(Rect2(0, 0, source.width, source.height));
  const SDL_Color mod{to_byte(m.r), to_byte(m.g), to_byte(m.b), to_byte(m.a)};
  const Transform2D t = full();
  if (axis_aligned(t)) {
    const Vec2 a = t.apply(dest.position), b = t.apply(dest.end());
    if (software_) return blit_pixels(source, a, b, part, mod);
    SDL_Texture* texture = texture_of(source);
    if (!texture) return;
    const SDL_FRect dst{static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
                        static_cast<float>(std::abs(b.x - a.x)), static_cast<float>(std::abs(b.y - a.y))};
    const SDL_Rect sr{static_cast<int>(part.position.x), static_cast<int>(part.position.y),
                      static_cast<int>(part.size.x), static_cast<int>(part.size.y)};
    const int flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y < a.y ? SDL_FLIP_VERTICAL : 0);
    if (probing_) {
      touch_box({static_cast<int>(std::floor(dst.x)) - 1, static_cast<int>(std::floor(dst.y)) - 1,
                 static_cast<int>(std::ceil(dst.x + dst.w)) + 1,
                 static_cast<int>(std::ceil(dst.y + dst.h)) + 1});
      probe_hash_.add('F');
      probe_hash_.add(source.id ? source.id : reinterpret_cast<std::uintptr_t>(texture));
      probe_hash_.add(dst);
      probe_hash_.add(sr);
      probe_hash_.add(mod);
      probe_hash_.add(flip);
      return;
    }
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    if (flip)
      SDL_RenderCopyExF(renderer_, texture, &sr, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    else
      SDL_RenderCopyF(renderer_, texture, &sr, &dst);
    return;
  }
  // Rotated or skewed: textured triangles. The tint rides on the vertex colours: SDL's software
  // renderer ignores a texture's colour mod when it draws triangles. Nothing of it is kept to
  // be made ahead.
  if (warming_) return;
  SDL_Texture* texture = texture_of(source);
  if (!texture) return;
  const SDL_Color corner_colour = mod;
  double u0 = part.position.x / source.width, v0 = part.position.y / source.height;
  double u1 = part.end().x / source.width, v1 = part.end().y / source.height;
  int cols = 1, rows = 1;
  if (software_) {
    // That renderer reads, at each corner, the texel at the corner's coordinate times the size,
    // unclamped: at the far edges that is the texel past the part, and past the end of the
    // pixels for a whole image. Its corners are the edge texels' centres instead.
    const double half_u = 0.5 / source.width, half_v = 0.5 / source.height;
    u0 += half_u, u1 -= half_u, v0 += half_v, v1 -= half_v;
    // It also finds each pixel's texel from the triangle's area times the corners' texel
    // coordinates in 32-bit arithmetic, which overflows (and reads far outside the texture) on a
    // large triangle: the quad is cut into pieces whose triangles keep that product in range.
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const double side = std::sqrt(kTriangleProduct / std::max({tw, th, 1}));
    const double across = t.apply_vector({dest.size.x, 0}).length(),
                 down = t.apply_vector({0, dest.size.y}).length();
    cols = std::clamp(static_cast<int>(std::ceil(across / side)), 1, kMaxPieces);
    rows = std::clamp(static_cast<int>(std::ceil(down / side)), 1, kMaxPieces);
  }
  const int base = static_cast<int>(verts_.size());
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= cols; ++i) {
      const double fx = static_cast<double>(i) / cols, fy = static_cast<double>(j) / rows;
      SDL_Vertex v = vertex(t.apply(dest.position + Vec2(dest.size.x * fx, dest.size.y * fy)), corner_colour);
      v.tex_coord = {static_cast<float>(u0 + (u1 - u0) * fx), static_cast<float>(v0 + (v1 - v0) * fy)};
      verts_.push_back(v);
    }
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      const int a = base + j * (cols + 1) + i, b = a + 1, c = a + cols + 2, d = a + cols + 1;
      indices_.insert(indices_.end(), {a, b, c, a, c, d});
    }
  if (probing_) {
    probe_hash_.add(mod);
    flush(texture, source.id ? source.id : reinterpret_cast<std::uintptr_t>(texture));
    return;
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  flush(texture, source.id);
}

template <typename Each>
void SdlCanvas::for_each_tile(const ScaledTextures::Key& key, const SDL_Rect& dst, const SDL_Rect& shown,
                              Each each) {
  constexpr int T = ScaledTextures::kTile;
  const int c0 = (shown.x - dst.x) / T, c1 = (shown.x + shown.w - 1 - dst.x) / T;
  const int r0 = (shown.y - dst.y) / T, r1 = (shown.y + shown.h - 1 - dst.y) / T;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      ScaledTextures::Key k = key;
      k.tx = c * T;
      k.ty = r * T;
      k.tw = std::min(T, key.w - k.tx);
      k.th = std::min(T, key.h - k.ty);
      if (!each(k)) return;
    }
}

const SDL_Rect* SdlCanvas::content_of(const Source& source) {
  if (!source.path || source.opaque || source.id == 0) return nullptr;
  if (auto it = content_.find(source.id); it != content_.end()) return &it->second;
  SDL_Texture* texture = textures_.texture(*source.path);
  SDL_Surface* pixels = nullptr;
  if (!texture || SDL_LockTextureToSurface(texture, nullptr, &pixels) != 0 || !pixels) return nullptr;
  const SDL_Rect r = pixels->format->BytesPerPixel == 4 && pixels->format->Amask == 0xFF000000u
                         ? content_rect(pixels, kContentMargin)
                         : SDL_Rect{0, 0, pixels->w, pixels->h};
  SDL_UnlockTexture(texture);
  return &content_.emplace(source.id, r).first->second;
}

void SdlCanvas::blit_pixels(const Source& source, Vec2 a, Vec2 b, const Rect2& part, SDL_Color mod) {
  SDL_Rect sr{static_cast<int>(part.position.x), static_cast<int>(part.position.y),
              static_cast<int>(part.size.x), static_cast<int>(part.size.y)};
  if (sr.w <= 0 || sr.h <= 0) return;
  // Only the part with content is drawn, where it lands between `a` and `b` (an edge that is
  // not cut keeps its place exactly, so images side by side still meet).
  if (const SDL_Rect* content = content_of(source)) {
    SDL_Rect inside;
    if (!SDL_IntersectRect(&sr, content, &inside)) return;  // nothing but transparent pixels
    const Vec2 from = a, to = b;
    const auto at = [](double p0, double p1, int start, int length, int texel) {
      return p0 + (p1 - p0) * (texel - start) / length;
    };
    if (inside.x != sr.x) a.x = at(from.x, to.x, sr.x, sr.w, inside.x);
    if (inside.x + inside.w != sr.x + sr.w) b.x = at(from.x, to.x, sr.x, sr.w, inside.x + inside.w);
    if (inside.y != sr.y) a.y = at(from.y, to.y, sr.y, sr.h, inside.y);
    if (inside.y + inside.h != sr.y + sr.h) b.y = at(from.y, to.y, sr.y, sr.h, inside.y + inside.h);
    sr = inside;
  }
  // Both edges rounded, so images side by side meet without a gap or an overlap.
  const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x))),
            x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
  const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y))),
            y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
  if (x1 <= x0 || y1 <= y0) return;
  const int flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y < a.y ? SDL_FLIP_VERTICAL : 0);
  const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
  // Straight from the texture when nothing is stretched, mirrored or tinted; otherwise from a
  // copy made so (SDL's own stretching and tinting are many times slower).
  const std::uint32_t tint = static_cast<std::uint32_t>(mod.r) << 24 |
                             static_cast<std::uint32_t>(mod.g) << 16 |
                             static_cast<std::uint32_t>(mod.b) << 8 | mod.a;
  const bool direct = (source.texture || source.path) && flip == 0 && sr.w == dst.w && sr.h == dst.h &&
                      tint == ScaledTextures::kUntinted;
  const ScaledTextures::Key key{source.id, sr.x, sr.y, sr.w, sr.h, dst.w, dst.h, flip, tint};
  if (probing_) {
    touch_box(box_of(dst));
    probe_hash_.add('T');
    probe_hash_.add(source.id);
    probe_hash_.add(sr);
    probe_hash_.add(dst);
    probe_hash_.add(flip);
    probe_hash_.add(mod);
    // A copy made in tiles counts as there once any tile of it is: its other tiles are made
    // as frames draw them.
    const bool tiled = !direct && ScaledTextures::tiled(dst.w, dst.h, source.nearest);
    // The tiles of the largest copies are kept only as frames draw them (see ScaledTextures).
    if (keep_shown_ && !direct && !tiled) next_shown_.push_back(key);
    const auto there = [&](const ScaledTextures::Key& k) {
      return tiled ? scaled_.has_tiles(k) : scaled_.has(k);
    };
    // A copy to be made from an image whose pixels were let go: they are decoded again after
    // the probe, side by side with the others the frame needs (a tint of a copy there is made
    // from that copy).
    if (!direct && source.path && !there(key) && !textures_.ready(*source.path)) {
      ScaledTextures::Key plain = key;
      plain.tint = ScaledTextures::kUntinted;
      if (key.tint == ScaledTextures::kUntinted || !there(plain)) probe_reload_.push_back(source.path);
    }
    // What is only probed is not kept alive by it: the caches keep what is drawn. A copy the
    // drawing will need is made after the probe, side by side with the others: a plain one,
    // and a tint of it (or of the image itself) made with it. A tint of a plain copy made
    // before is left to the drawing, as are the tints of a copy in tiles, whose plain tiles
    // inside the clip are made so.
    if (!direct && source.path && !source.make_pixels && !there(key)) {
      ScaledTextures::Key plain = key;
      plain.tint = ScaledTextures::kUntinted;
      const bool from_source = tint != ScaledTextures::kUntinted && sr.w == dst.w && sr.h == dst.h && !flip;
      const bool plain_missing = !from_source && !there(plain);
      SDL_Rect shown = dst;
      if (tiled) {
        if (plain_missing && (clips_.empty() || SDL_IntersectRect(&clips_.back(), &dst, &shown)))
          for_each_tile(plain, dst, shown, [&](const ScaledTextures::Key& k) {
            wishes_.push_back({source.path, k, source.nearest});
            return true;
          });
      } else {
        if (plain_missing) wishes_.push_back({source.path, plain, source.nearest});
        if (tint != ScaledTextures::kUntinted && (from_source || plain_missing))
          wishes_.push_back({source.path, key, source.nearest});
      }
    }
    return;
  }
  if (!direct && ScaledTextures::tiled(dst.w, dst.h, source.nearest)) return blit_tiles(source, key, dst);
  if (warming_) {
    // Drawn straight from the image: nothing to make ahead.
    if (direct) return;
    if (scaled_.has(key)) {
      scaled_.hold(key, kWarmHoldFrames);
      return;
    }
    const std::int64_t pixels = static_cast<std::int64_t>(dst.w) * dst.h;
    // A large copy waits for a call of its own once this one has made something.
    if (warm_pixels_ > 0 && warm_pixels_ + pixels > warm_pixel_allowance_) {
      warm_blocked_ = true;
      return;
    }
    warm_pixels_ += pixels;
  }
  SDL_Texture* texture = direct ? texture_of(source) : nullptr;
  bool opaque = source.opaque;
  const SDL_Rect* from = &sr;
  SDL_Color apply = mod;
  if (!direct) {
    SDL_Surface* pixels = nullptr;
    bool locked = false;
    SDL_Texture* pixel_source = nullptr;
    if (!scaled_.has(key)) {
      // The source's pixels are needed only to make a missing copy (a tinted one is made from
      // the plain copy when that is there).
      ScaledTextures::Key plain = key;
      plain.tint = ScaledTextures::kUntinted;
      const bool from_plain = key.tint != ScaledTextures::kUntinted &&
                              !(sr.w == dst.w && sr.h == dst.h && !flip) && scaled_.has(plain);
      if (source.make_pixels) {
        if (!from_plain) pixels = source.make_pixels();
      } else if (!from_plain && (pixel_source = texture_of(source))) {
        locked = SDL_LockTextureToSurface(pixel_source, nullptr, &pixels) == 0 && pixels;
      }
      if (from_plain) pixels = nullptr;
    }
    const ScaledTextures::Copy copy = scaled_.get(key, pixels, source.nearest);
    if (locked)
      SDL_UnlockTexture(pixel_source);
    else if (pixels)
      SDL_FreeSurface(pixels);
    if (warming_) {
      scaled_.hold(key, kWarmHoldFrames);
      return;
    }
    if (copy.texture) {
      texture = copy.texture;
      opaque = copy.opaque;
      from = nullptr;
      apply = {255, 255, 255, 255};  // the tint is in the copy
    } else {
      texture = texture_of(source);
    }
  }
  if (!texture) return;
  SDL_SetTextureColorMod(texture, apply.r, apply.g, apply.b);
  SDL_SetTextureAlphaMod(texture, apply.a);
  // An opaque image at full alpha covers what is under it: a copy, not a blend.
  SDL_SetTextureBlendMode(texture, opaque && apply.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (from && flip)
    SDL_RenderCopyEx(renderer_, texture, from, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  else
    SDL_RenderCopy(renderer_, texture, from, &dst);
}

void SdlCanvas::blit_tiles(const Source& source, const ScaledTextures::Key& key, const SDL_Rect& dst) {
  // Only the tiles under the clip: a region drawn again makes and touches no more than it shows.
  SDL_Rect shown = dst;
  if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &dst, &shown)) return;
  static thread_local std::vector<ScaledTextures::Key> tiles;
  tiles.clear();
  for_each_tile(key, dst, shown, [&](const ScaledTextures::Key& k) {
    if (warming_ && !scaled_.has(k)) {
      // Made ahead as other copies are: a tile at a time, within the call's allowance.
      const std::int64_t pixels = static_cast<std::int64_t>(k.tw) * k.th;
      if (warm_pixels_ > 0 && warm_pixels_ + pixels > warm_pixel_allowance_) {
        warm_blocked_ = true;
        return false;
      }
      warm_pixels_ += pixels;
    }
    tiles.push_back(k);
    return true;
  });
  // The source's pixels are fetched once, and only when a tile is missing that cannot be made
  // from its plain tile.
  const bool from_plain_possible =
      key.tint != ScaledTextures::kUntinted && !(key.sw == key.w && key.sh == key.h && !key.flip);
  bool need_pixels = false;
  for (const ScaledTextures::Key& k : tiles) {
    if (scaled_.has(k)) continue;
    ScaledTextures::Key plain = k;
    plain.tint = ScaledTextures::kUntinted;
    if (!(from_plain_possible && scaled_.has(plain))) {
      need_pixels = true;
      break;
    }
  }
  // The image's own pixels stay decoded while it is drawn, so a tile a later frame needs is
  // made without decoding the image again.
  if (source.path && !warming_) textures_.touch(*source.path);
  SDL_Surface* pixels = nullptr;
  SDL_Texture* pixel_source = nullptr;
  bool locked = false;
  if (need_pixels) {
    if (source.make_pixels)
      pixels = source.make_pixels();
    else if ((pixel_source = texture_of(source)))
      locked = SDL_LockTextureToSurface(pixel_source, nullptr, &pixels) == 0 && pixels;
  }
  for (const ScaledTextures::Key& k : tiles) {
    const ScaledTextures::Copy copy = scaled_.get(k, pixels, source.nearest);
    if (warming_) {
      scaled_.hold(k, kWarmHoldFrames);
      continue;
    }
    if (!copy.texture) continue;
    const SDL_Rect at{dst.x + k.tx, dst.y + k.ty, k.tw, k.th};
    SDL_SetTextureColorMod(copy.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(copy.texture, 255);
    SDL_SetTextureBlendMode(copy.texture, copy.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, copy.texture, nullptr, &at);
  }
  if (locked)
    SDL_UnlockTexture(pixel_source);
  else if (pixels)
    SDL_FreeSurface(pixels);
}

void SdlCanvas::draw_texture(const std::string& resource_path, const Rect2& dest, const Color& tint,
                             std::optional<Rect2> src) {
  // What an image is (its size) comes with its pixels: one still being decoded is waited for.
  // One whose pixels are not at hand is decoded on a worker and taken up on a later call, once
  // it has joined the cache at the end of a frame (what a worker cannot decode is read here,
  // as drawing would).
  if (warming_) {
    if (!textures_.ready(resource_path)) textures_.prefetch({&resource_path});
    if (textures_.pending(resource_path)) {
      warm_blocked_ = true;
      return;
    }
  }
  const TextureCache::Entry& e = textures_.get(resource_path);
  Source source{e.texture, e.width, e.height, e.id, e.stand_in, e.opaque, {}};
  if (!e.stand_in) source.path = &resource_path;
  // The stand-in tile has its own size: a region of the missing image means nothing for it.
  blit(source, dest, e.stand_in ? std::nullopt : src, tint);
}

void SdlCanvas::draw_gradient(const Rect2& rect, const GradientTexture& gradient, bool vertical) {
  const int w = static_cast<int>(gradient.width());
  // Sample texel centres only, so the ends do not blend towards the transparent border.
  const Rect2 src = vertical ? Rect2(0, 0, 1, w) : Rect2(0, 0, w, 1);
  Source source;
  source.width = vertical ? 1 : w;
  source.height = vertical ? w : 1;
  if (software_ && axis_aligned(full())) {
    // Known by its stops; the texels are made, and stretched straight into a copy of the size
    // drawn, only when that copy is missing. No texture of their own.
    const Gradient& g = gradient.gradient();
    SignatureHash id;
    id.text("gradient");
    id.add(vertical);
    id.add(gradient.width());
    id.add(g.interpolation());
    for (const Gradient::Point& p : g.points()) {
      id.add(p.offset);
      id.add(p.color);
    }
    source.id = id.value();
    source.make_pixels = [&gradient, &source]() -> SDL_Surface* {
      std::vector<std::uint8_t> texels(static_cast<std::size_t>(gradient.width()) * 4);
      gradient.write_rgba8(texels.data());
      SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), source.width, source.height, 32,
                                                            source.width * 4, SDL_PIXELFORMAT_RGBA32);
      SDL_Surface* argb = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
      if (raw) SDL_FreeSurface(raw);
      return argb;
    };
    blit(source, rect, src, Color{});
    return;
  }
  source.texture = textures_.gradient(gradient, vertical);
  blit(source, rect, src, Color{});
}

void SdlCanvas::draw_text(const std::string& utf8, Vec2 pos, const TextStyle& style) {
  if (utf8.empty()) return;
  // Several lines: one below the other at the font's line height.
  if (const auto nl = utf8.find('\n'); nl != std::string::npos) {
    const double lh = FontLibrary::shared().line_height(style);
    std::size_t start = 0;
    double y = pos.y;
    while (start <= utf8.size()) {
      const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
      draw_text(utf8.substr(start, end - start), {pos.x, y}, style);
      y += lh;
      start = end + 1;
    }
    return;
  }
  const Transform2D t = full();
  const double scale = t.scale().y;
  // Rasterise at the size the text has on the output, so it stays sharp when scaled down.
  const int px = static_cast<int>(std::lround(style.size * scale));
  if (px < 3) return;
  const int outline_px =
      style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * scale))) : 0;
  const TextCache::Line* line = text_.get(utf8, style, px, outline_px);
  if (!line) {
    // No font at all: a faint bar where the text would be keeps the layout readable.
    const Vec2 size = metrics().text_size(utf8, style);
    fill_rounded_rect(Rect2(pos + Vec2(0, size.y * 0.3), Vec2(size.x, size.y * 0.4)), size.y * 0.2,
                      style.color.with_alpha(style.color.a * 0.35));
    return;
  }
  const double k = px / static_cast<double>(style.size);  // texels per local unit
  const Source fill{line->fill, line->width, line->height, line->id * 2 + 1, false, false, {}};
  const Source outline{line->outline,
                       line->width + 2 * outline_px,
                       line->height + 2 * outline_px,
                       line->id * 2 + 2,
                       false,
                       false,
                       {}};
  const double o = style.outline > 0 ? style.outline : 0.0;
  if (axis_aligned(t) && t.a > 0 && t.d > 0) {
    // Upright text lands on whole pixels: no blur from a half-pixel offset.
    const Vec2 at = t.apply(pos);
    const Transform2D keep = transform_;
    const Transform2D keep_view = view_;
    view_ = {};
    transform_ = {};
    const double x = std::round(at.x), y = std::round(at.y);
    if (line->outline)
      blit(outline, Rect2(x, y, line->width + 2 * outline_px, line->height + 2 * outline_px), std::nullopt,
           style.outline_color);
    blit(fill, Rect2(x + outline_px, y + outline_px, line->width, line->height), std::nullopt, style.color);
    view_ = keep_view;
    transform_ = keep;
    return;
  }
  if (line->outline)
    blit(outline, Rect2(pos, Vec2(line->width + 2 * outline_px, line->height + 2 * outline_px) / k),
         std::nullopt, style.outline_color);
  blit(fill, Rect2(pos + Vec2(o, o), Vec2(line->width, line->height) / k), std::nullopt, style.color);
}

void SdlCanvas::apply_clip() {
  if (probing_ || warming_) return;
  if (clips_.empty())
    SDL_RenderSetClipRect(renderer_, nullptr);
  else
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SdlCanvas::push_clip(const Rect2& rect) {
  const Transform2D t = full();
  const Vec2 c[4] = {t.apply(rect.position), t.apply({rect.end().x, rect.position.y}), t.apply(rect.end()),
                     t.apply({rect.position.x, rect.end().y})};
  double x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  SDL_Rect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
  r.w = std::max(0, static_cast<int>(std::ceil(x1)) - r.x);
  r.h = std::max(0, static_cast<int>(std::ceil(y1)) - r.y);
  if (!clips_.empty()) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&r, &clips_.back(), &out)) out = {r.x, r.y, 0, 0};
    r = out;
  }
  // SDL treats an empty clip rectangle as "no clipping"; keep a one-pixel one off-screen instead.
  if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
  clips_.push_back(r);
  apply_clip();
}

void SdlCanvas::pop_clip() {
  if (clips_.size() <= base_clips_) return;
  clips_.pop_back();
  apply_clip();
}

}  // namespace fw

#include "framework/render/ScaledTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/render/Damage.h"
#include "framework/render/TextureCache.h"

namespace fw {

namespace {
// Mirrors a 32-bit surface in place.
void mirror(SDL_Surface* s, int flip) {
  auto* base = static_cast<std::uint8_t*>(s->pixels);
  if (flip & SDL_FLIP_HORIZONTAL)
    for (int y = 0; y < s->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * s->pitch);
      std::reverse(row, row + s->w);
    }
  if (flip & SDL_FLIP_VERTICAL) {
    std::vector<std::uint8_t> tmp(static_cast<std::size_t>(s->w) * 4);
    for (int y = 0; y < s->h / 2; ++y) {
      std::uint8_t* a = base + static_cast<std::ptrdiff_t>(y) * s->pitch;
      std::uint8_t* b = base + static_cast<std::ptrdiff_t>(s->h - 1 - y) * s->pitch;
      std::memcpy(tmp.data(), a, tmp.size());
      std::memcpy(a, b, tmp.size());
      std::memcpy(b, tmp.data(), tmp.size());
    }
  }
}
// Copies `part` of `from` into the whole of `out` (both 32-bit, `out` the size of `part`).
bool copy_rows(SDL_Surface* from, const SDL_Rect& part, SDL_Surface* out) {
  if (!from || !out || part.w != out->w || part.h != out->h || from->format->BytesPerPixel != 4) return false;
  const auto* src = static_cast<const std::uint8_t*>(from->pixels);
  auto* dst = static_cast<std::uint8_t*>(out->pixels);
  for (int y = 0; y < part.h; ++y)
    std::memcpy(
        dst + static_cast<std::ptrdiff_t>(y) * out->pitch,
        src + static_cast<std::ptrdiff_t>(part.y + y) * from->pitch + static_cast<std::ptrdiff_t>(part.x) * 4,
        static_cast<std::size_t>(part.w) * 4);
  return true;
}

// Multiplies the colour and alpha of every pixel of an ARGB surface by `rgba`, as SDL's
// modulated blits do to each source pixel.
void tint(SDL_Surface* s, std::uint32_t rgba) {
  const Uint32 mr = rgba >> 24, mg = (rgba >> 16) & 0xFF, mb = (rgba >> 8) & 0xFF, ma = rgba & 0xFF;
  auto* base = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = (p >> 24) * ma / 255, r = ((p >> 16) & 0xFF) * mr / 255;
      const Uint32 g = ((p >> 8) & 0xFF) * mg / 255, b = (p & 0xFF) * mb / 255;
      row[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
}
// Fills `out` (the copy's size) with `part` of `source`, stretched and mirrored as `key` says.
bool fill_plain(const ScaledTextures::Key& key, SDL_Surface* source, const SDL_Rect& part, bool nearest,
                SDL_Surface* out) {
  const bool same_size = part.w == key.w && part.h == key.h;
  // What the entry holds, in the copy as mirrored, and where that lies before mirroring.
  const SDL_Rect held{key.tx, key.ty, key.width(), key.height()};
  SDL_Rect unmirrored = held;
  if (key.flip & SDL_FLIP_HORIZONTAL) unmirrored.x = key.w - held.x - held.w;
  if (key.flip & SDL_FLIP_VERTICAL) unmirrored.y = key.h - held.y - held.h;
  SDL_Rect from = part;
  bool ok = false;
  if (same_size)
    ok = copy_rows(source, {part.x + unmirrored.x, part.y + unmirrored.y, held.w, held.h}, out);
  else if (key.is_tile())
    ok = !nearest && ScaledTextures::stretch_region(source, part, key.w, key.h, unmirrored, out);
  else
    ok = (nearest ? SDL_SoftStretch(source, &from, out, nullptr)
                  : SDL_SoftStretchLinear(source, &from, out, nullptr)) == 0;
  if (ok && key.flip) mirror(out, key.flip);
  return ok;
}
}  // namespace

bool ScaledTextures::is_opaque(SDL_Surface* s) {
  if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask) return s != nullptr;
  const Uint32 amask = s->format->Amask;
  const auto* base = static_cast<const std::uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(base + static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & amask) != amask) return false;
  }
  return true;
}

bool ScaledTextures::stretch_region(SDL_Surface* source, const SDL_Rect& part, int width, int height,
                                    const SDL_Rect& region, SDL_Surface* out) {
  if (!source || !out || source->format->BytesPerPixel != 4 || out->format->BytesPerPixel != 4 ||
      part.w <= 0 || part.h <= 0 || width <= 0 || height <= 0 || region.x < 0 || region.y < 0 ||
      region.w != out->w || region.h != out->h || region.x + region.w > width ||
      region.y + region.h > height || part.x < 0 || part.y < 0 || part.x + part.w > source->w ||
      part.y + part.h > source->h)
    return false;
  // Where each pixel of the whole picture samples the part, in 16.16 fixed point: its centre
  // mapped into the part, less half a texel; the two texels it lies between and 7 bits of the
  // distance. Before the first texel's centre and past the last one's, the edge texel alone.
  struct Sample {
    int index = 0, next = 0, frac = 0;
  };
  auto samples = [](int texels, int pixels, int from, int count) {
    std::vector<Sample> out(static_cast<std::size_t>(count));
    const std::int64_t step = (static_cast<std::int64_t>(texels) << 16) / pixels;
    const std::int64_t first = (step + 1) / 2 - (1 << 15);
    for (int i = 0; i < count; ++i) {
      const std::int64_t at = first + step * (from + i);
      Sample& s = out[static_cast<std::size_t>(i)];
      if (at >= 0) s.index = static_cast<int>(at >> 16);
      if (at < 0 || s.index > texels - 2) {
        s.index = at < 0 ? 0 : texels - 1;
        s.next = s.index;
        continue;
      }
      s.next = s.index + 1;
      s.frac = static_cast<int>((at >> 9) & 127);
    }
    return out;
  };
  std::vector<Sample> cols = samples(part.w, width, region.x, region.w);
  const std::vector<Sample> rows = samples(part.h, height, region.y, region.h);
  // The texel columns the region reads, counted from the first.
  const int first = cols.front().index, last = cols.back().next;
  for (Sample& c : cols) c.index -= first, c.next -= first;
  const std::size_t span = static_cast<std::size_t>(last - first + 1);
  // A pixel is its four texels each weighed by the area of the pixel's square over it, in 14
  // bits, taken one row apart: each texel column blended between the pixel row's two texel
  // rows first (15 bits a channel; blue and red in one word, green and alpha in the other, 32
  // bits apart, so one multiplication weighs two channels), then two such columns.
  std::vector<std::uint64_t> even(span), odd(span);
  auto spread = [](Uint32 p, std::uint64_t& e, std::uint64_t& o) {
    const std::uint64_t v = p;
    e = (v & 0xFF) | ((v & 0xFF0000) << 16);
    o = ((v >> 8) & 0xFF) | (((v >> 24) & 0xFF) << 32);
  };
  constexpr std::uint64_t kBytes = 0x000000FF000000FFull;
  const auto* base = static_cast<const std::uint8_t*>(source->pixels);
  auto* dst = static_cast<std::uint8_t*>(out->pixels);
  for (int y = 0; y < region.h; ++y) {
    const Sample& r = rows[static_cast<std::size_t>(y)];
    const auto* top = reinterpret_cast<const Uint32*>(base + static_cast<std::ptrdiff_t>(part.y + r.index) *
                                                                 source->pitch) +
                      part.x + first;
    const auto* bottom =
        reinterpret_cast<const Uint32*>(base + static_cast<std::ptrdiff_t>(part.y + r.next) * source->pitch) +
        part.x + first;
    const std::uint64_t fy = static_cast<unsigned>(r.frac), gy = 128 - fy;
    for (std::size_t i = 0; i < span; ++i) {
      std::uint64_t te, to, be, bo;
      spread(top[i], te, to);
      spread(bottom[i], be, bo);
      even[i] = te * gy + be * fy;
      odd[i] = to * gy + bo * fy;
    }
    auto* row = reinterpret_cast<Uint32*>(dst + static_cast<std::ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < region.w; ++x) {
      const Sample& c = cols[static_cast<std::size_t>(x)];
      const std::uint64_t fx = static_cast<unsigned>(c.frac), gx = 128 - fx;
      const std::size_t i = static_cast<std::size_t>(c.index), j = static_cast<std::size_t>(c.next);
      const std::uint64_t e = ((even[i] * gx + even[j] * fx) >> 14) & kBytes;
      const std::uint64_t o = ((odd[i] * gx + odd[j] * fx) >> 14) & kBytes;
      row[x] = static_cast<Uint32>(e | (e >> 16) | (o << 8) | (o >> 8));
    }
  }
  return true;
}

ScaledTextures::~ScaledTextures() {
  while (!copies_.empty()) drop(copies_.begin());
}

std::size_t ScaledTextures::KeyHash::operator()(const Key& k) const {
  SignatureHash h;
  h.add(k.source);
  const int parts[12] = {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.flip, static_cast<int>(k.tint),
                         k.tx, k.ty, k.tw, k.th};
  h.add(parts);
  return static_cast<std::size_t>(h.value());
}

void ScaledTextures::drop(Map::iterator it) {
  TextureCache::account(it->second.copy.texture, -1);
  if (it->second.copy.texture) SDL_DestroyTexture(it->second.copy.texture);
  bytes_ -= it->second.bytes;
  copies_.erase(it);
}

bool ScaledTextures::has_tiles(const Key& key) const {
  Key whole = key;
  whole.tx = whole.ty = whole.tw = whole.th = 0;
  for (const auto& [k, e] : copies_) {
    if (!k.is_tile()) continue;
    Key other = k;
    other.tx = other.ty = other.tw = other.th = 0;
    if (other == whole) return true;
  }
  return false;
}

void ScaledTextures::touch(const Key& key) {
  if (auto it = copies_.find(key); it != copies_.end()) it->second.last_use = frame_;
}

void ScaledTextures::hold(const Key& key, std::uint64_t frames) {
  if (auto it = copies_.find(key); it != copies_.end())
    it->second.hold_until = std::max(it->second.hold_until, frame_ + frames);
}

template <typename Fill>
ScaledTextures::Copy ScaledTextures::make(const Key& key, Fill fill) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     key.width(), key.height());
  if (!t) return {};
  SDL_Surface* out = nullptr;
  if (SDL_LockTextureToSurface(t, nullptr, &out) != 0 || !out) {
    SDL_DestroyTexture(t);
    return {};
  }
  const bool ok = fill(out);
  Copy c;
  c.opaque = ok && is_opaque(out);
  SDL_UnlockTexture(t);
  if (!ok) {
    SDL_DestroyTexture(t);
    return {};
  }
  c.texture = t;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return c;
}

ScaledTextures::Copy ScaledTextures::keep(const Key& key, Copy copy) {
  if (!copy.texture) return {};
  TextureCache::account(copy.texture, 1);
  Entry e;
  e.copy = copy;
  e.bytes = static_cast<std::int64_t>(key.width()) * key.height() * 4;
  e.last_use = frame_;
  if (!shown_.empty())
    if (const auto it = shown_.find(key); it != shown_.end()) e.shown = it->second;
  bytes_ += e.bytes;
  ++made_;
  if (hold_new_) {
    // Held from the start, so outside the budget: nothing is dropped for it.
    e.hold_until = frame_ + hold_new_;
    copies_.emplace(key, e);
    return copy;
  }
  copies_.emplace(key, e);
  trim();
  return copy;
}

void ScaledTextures::trim() {
  if (bytes_ <= budget_) return;
  // Held copies are outside the budget.
  std::int64_t held = 0;
  for (const auto& [key, e] : copies_)
    if (e.held(frame_)) held += e.bytes;
  // Over budget: the least recently used go, never one drawn this frame.
  while (bytes_ - held > budget_) {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it)
      if (!it->second.kept(frame_) &&
          (oldest == copies_.end() || it->second.last_use < oldest->second.last_use))
        oldest = it;
    if (oldest == copies_.end()) break;
    drop(oldest);
  }
}

void ScaledTextures::show(const Key& key, int delta) {
  auto [at, added] = shown_.try_emplace(key, 0);
  at->second += delta;
  if (at->second <= 0) shown_.erase(at);
  if (const auto it = copies_.find(key); it != copies_.end())
    it->second.shown = std::max(0, it->second.shown + delta);
}

void ScaledTextures::clear_shown() {
  shown_.clear();
  for (auto& [key, e] : copies_) e.shown = 0;
}

void ScaledTextures::clear() {
  while (!copies_.empty()) drop(copies_.begin());
}

void ScaledTextures::limit_sizes(const Key& key) {
  // As for the tints: a scan of all copies, only when a copy is made. A size may be held in
  // many tiles; it goes whole, and only when none of it was drawn this frame or is held.
  const std::int64_t adding = static_cast<std::int64_t>(key.width()) * key.height() * 4;
  struct Size {
    int w, h;
    std::uint64_t last_use;
    bool kept;  // drawn this frame, held or shown
  };
  std::vector<Size> sizes;
  for (;;) {
    sizes.clear();
    std::int64_t bytes = adding;
    for (const auto& [k, e] : copies_) {
      if (!k.same_image(key) || (k.w == key.w && k.h == key.h)) continue;
      bytes += e.bytes;
      const bool kept = e.kept(frame_);
      auto it =
          std::find_if(sizes.begin(), sizes.end(), [&k](const Size& s) { return s.w == k.w && s.h == k.h; });
      if (it == sizes.end()) {
        sizes.push_back({k.w, k.h, e.last_use, kept});
      } else {
        it->last_use = std::max(it->last_use, e.last_use);
        it->kept = it->kept || kept;
      }
    }
    if (static_cast<int>(sizes.size()) < kSizesKept || bytes <= kSizeBytesKept) return;
    auto oldest = sizes.end();
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
      if (!it->kept && (oldest == sizes.end() || it->last_use < oldest->last_use)) oldest = it;
    if (oldest == sizes.end()) return;
    for (auto it = copies_.begin(); it != copies_.end();) {
      auto next = std::next(it);
      if (it->first.same_image(key) && it->first.w == oldest->w && it->first.h == oldest->h) drop(it);
      it = next;
    }
  }
}

void ScaledTextures::limit_tints(const Key& key) {
  // A scan of all copies, but only when a tinted copy is made.
  for (;;) {
    int tinted = 0;
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it) {
      if (it->first.tint == kUntinted || !it->first.same_plain(key)) continue;
      ++tinted;
      if (!it->second.kept(frame_) &&
          (oldest == copies_.end() || it->second.last_use < oldest->second.last_use))
        oldest = it;
    }
    if (tinted < kTintsKept || oldest == copies_.end()) return;
    drop(oldest);
  }
}

ScaledTextures::Copy ScaledTextures::get(const Key& key, SDL_Surface* source, bool nearest) {
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.last_use = frame_;
    return it->second.copy;
  }
  if (key.w <= 0 || key.h <= 0 || key.sw <= 0 || key.sh <= 0 || key.w > 16384 || key.h > 16384) return {};
  // A tile lies inside the copy; tiles are only made of filtered stretches.
  if (key.is_tile() && (key.tx < 0 || key.ty < 0 || key.th <= 0 || key.tx + key.tw > key.w ||
                        key.ty + key.th > key.h || nearest))
    return {};
  SDL_Rect part{key.sx, key.sy, key.sw, key.sh};
  if (source) {
    const SDL_Rect whole{0, 0, source->w, source->h};
    if (!SDL_IntersectRect(&part, &whole, &part)) return {};
  }
  const bool same_size = part.w == key.w && part.h == key.h;
  // Without the source only a tint of a plain copy already made can be made.
  if (!source && (key.tint == kUntinted || (same_size && !key.flip))) return {};
  // What the entry holds, in the copy as mirrored, and where that lies before mirroring.
  const SDL_Rect held{key.tx, key.ty, key.width(), key.height()};
  SDL_Rect unmirrored = held;
  if (key.flip & SDL_FLIP_HORIZONTAL) unmirrored.x = key.w - held.x - held.w;
  if (key.flip & SDL_FLIP_VERTICAL) unmirrored.y = key.h - held.y - held.h;
  // The source's texels under it when nothing is stretched.
  const SDL_Rect texels{part.x + unmirrored.x, part.y + unmirrored.y, held.w, held.h};
  if (key.tint != kUntinted) {
    // From the plain copy (or straight from the source when nothing is stretched or mirrored).
    Key plain = key;
    plain.tint = kUntinted;
    SDL_Surface* from = source;
    SDL_Rect from_part = texels;
    SDL_Texture* locked = nullptr;
    SDL_Surface* base_pixels = nullptr;
    if (!same_size || key.flip) {
      const Copy base = get(plain, source, nearest);
      if (!base.texture || SDL_LockTextureToSurface(base.texture, nullptr, &base_pixels) != 0) return {};
      locked = base.texture;
      from = base_pixels;
      from_part = {0, 0, held.w, held.h};
    }
    limit_tints(key);
    limit_sizes(key);
    const Copy made = make(key, [&](SDL_Surface* out) {
      return copy_rows(from, from_part, out) && (tint(out, key.tint), true);
    });
    if (locked) SDL_UnlockTexture(locked);
    return keep(key, made);
  }
  limit_sizes(key);
  return keep(key, make(key, [&](SDL_Surface* out) { return fill_plain(key, source, part, nearest, out); }));
}

bool ScaledTextures::begin_copy(PendingCopy& c) {
  const Key& key = c.key;
  if (copies_.count(key) || key.w <= 0 || key.h <= 0 || key.sw <= 0 || key.sh <= 0 || key.w > 16384 ||
      key.h > 16384)
    return false;
  if (key.is_tile() && (c.nearest || key.tx < 0 || key.ty < 0 || key.th <= 0 || key.tx + key.tw > key.w ||
                        key.ty + key.th > key.h))
    return false;
  c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, key.width(),
                                key.height());
  if (!c.texture) return false;
  if (SDL_LockTextureToSurface(c.texture, nullptr, &c.out) != 0 || !c.out) {
    SDL_DestroyTexture(c.texture);
    c.texture = nullptr;
    return false;
  }
  return true;
}

void ScaledTextures::fill_copy(PendingCopy& c, SDL_Surface* source, const PendingCopy* plain) {
  c.ok = false;
  if (!source || !c.out) return;
  const Key& key = c.key;
  SDL_Rect part{key.sx, key.sy, key.sw, key.sh};
  const SDL_Rect whole{0, 0, source->w, source->h};
  if (!SDL_IntersectRect(&part, &whole, &part)) return;
  if (key.tint == kUntinted) {
    c.ok = fill_plain(key, source, part, c.nearest, c.out);
  } else if (key.is_tile()) {
    // A tinted tile is left to `get`.
  } else if (part.w == key.w && part.h == key.h && !key.flip) {
    // As `get` tints: straight from the image when nothing is stretched or mirrored ...
    c.ok = copy_rows(source, part, c.out);
    if (c.ok) tint(c.out, key.tint);
  } else if (plain && plain->ok && plain->out) {
    // ... else from the plain copy.
    c.ok = copy_rows(plain->out, {0, 0, key.w, key.h}, c.out);
    if (c.ok) tint(c.out, key.tint);
  }
  c.opaque = c.ok && is_opaque(c.out);
}

void ScaledTextures::end_copy(PendingCopy& c) {
  if (!c.texture) return;
  SDL_UnlockTexture(c.texture);
  c.out = nullptr;
  if (!c.ok || copies_.count(c.key)) {
    SDL_DestroyTexture(c.texture);
    c.texture = nullptr;
    return;
  }
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeNearest);
  if (c.key.tint != kUntinted) limit_tints(c.key);
  limit_sizes(c.key);
  keep(c.key, {c.texture, c.opaque});
  c.texture = nullptr;
}

void ScaledTextures::end_frame() {
  // Copies made over the budget this frame (a whole redraw) go as soon as they are not drawn.
  trim();
  ++frame_;
  if (frame_ % 30 != 0) return;
  for (auto it = copies_.begin(); it != copies_.end();) {
    auto next = std::next(it);
    if (frame_ - it->second.last_use > kKeepFrames && !it->second.held(frame_) && it->second.shown == 0)
      drop(it);
    it = next;
  }
}

}  // namespace fw

#include "framework/render/ScaledTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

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

ScaledTextures::~ScaledTextures() {
  while (!copies_.empty()) drop(copies_.begin());
}

void ScaledTextures::drop(std::map<Key, Entry>::iterator it) {
  TextureCache::account(it->second.copy.texture, -1);
  if (it->second.copy.texture) SDL_DestroyTexture(it->second.copy.texture);
  bytes_ -= it->second.bytes;
  copies_.erase(it);
}

void ScaledTextures::touch(const Key& key) {
  if (auto it = copies_.find(key); it != copies_.end()) it->second.last_use = frame_;
}

ScaledTextures::Copy ScaledTextures::get(const Key& key, SDL_Surface* source, bool nearest) {
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.last_use = frame_;
    return it->second.copy;
  }
  if (!source || key.w <= 0 || key.h <= 0 || key.sw <= 0 || key.sh <= 0 || key.w > 16384 || key.h > 16384) return {};
  SDL_Rect part{key.sx, key.sy, key.sw, key.sh};
  const SDL_Rect whole{0, 0, source->w, source->h};
  if (!SDL_IntersectRect(&part, &whole, &part)) return {};
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, source->format->format);
  if (!out) return {};
  int ok = 0;
  if (part.w == key.w && part.h == key.h) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    ok = SDL_BlitSurface(source, &part, out, nullptr);
    SDL_SetSurfaceBlendMode(source, mode);
  } else {
    ok = nearest ? SDL_SoftStretch(source, &part, out, nullptr) : SDL_SoftStretchLinear(source, &part, out, nullptr);
  }
  if (ok != 0) {
    SDL_FreeSurface(out);
    return {};
  }
  if (key.flip) mirror(out, key.flip);
  Entry e;
  e.copy.opaque = is_opaque(out);
  e.copy.texture = SDL_CreateTextureFromSurface(renderer_, out);
  SDL_FreeSurface(out);
  if (!e.copy.texture) return {};
  SDL_SetTextureBlendMode(e.copy.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.copy.texture, SDL_ScaleModeNearest);
  TextureCache::account(e.copy.texture, 1);
  e.bytes = static_cast<std::int64_t>(key.w) * key.h * 4;
  e.last_use = frame_;
  bytes_ += e.bytes;
  ++made_;
  const Copy made = e.copy;
  copies_.emplace(key, e);
  // Over budget: the least recently used go, never one drawn this frame.
  while (bytes_ > kBudgetBytes) {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it)
      if (it->second.last_use != frame_ && (oldest == copies_.end() || it->second.last_use < oldest->second.last_use))
        oldest = it;
    if (oldest == copies_.end()) break;
    drop(oldest);
  }
  return made;
}

void ScaledTextures::end_frame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  for (auto it = copies_.begin(); it != copies_.end();) {
    auto next = std::next(it);
    if (frame_ - it->second.last_use > kKeepFrames) drop(it);
    it = next;
  }
}

}  // namespace fw

#include "framework/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "framework/io/PerfCounters.h"
#include "framework/render/Damage.h"
#include "framework/io/Resources.h"
#include "framework/render/GradientTexture.h"
#include "framework/render/MissingAssets.h"
#include "framework/render/ScaledTextures.h"

namespace fw {

namespace {
constexpr int kStandInSize = 64;
constexpr int kStandInCell = 8;
// Gradients not drawn for this many look-ups are dropped (a bar being painted makes a new
// gradient every frame).
constexpr std::uint64_t kGradientKeep = 240;
}  // namespace

void TextureCache::account(SDL_Texture* texture, int sign) {
  if (!texture) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  PerfCounters::add_texture_bytes(static_cast<std::int64_t>(sign) * w * h * 4);
}

bool TextureCache::is_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), software_(is_software(renderer)) {}

SDL_Texture* TextureCache::make_texture(SDL_Surface* surface, Entry* e, const std::string& identity) {
  if (!surface) return nullptr;
  if (!software_) return SDL_CreateTextureFromSurface(renderer_, surface);
  return lockable_texture(renderer_, surface, e ? &e->opaque : nullptr, e ? &e->id : nullptr, identity);
}

SDL_Texture* TextureCache::lockable_texture(SDL_Renderer* renderer, SDL_Surface* surface, bool* opaque,
                                            std::uint64_t* id, const std::string& identity) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
  if (t && SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  if (t && opaque) *opaque = ScaledTextures::is_opaque(argb);
  SDL_FreeSurface(argb);
  if (t && id) {
    SignatureHash h;
    h.text(identity);
    *id = h.value();
  }
  return t;
}

void TextureCache::release(Entry& e) {
  account(e.texture, -1);
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = nullptr;
}

TextureCache::~TextureCache() {
  for (auto& [path, e] : images_) {
    if (e.texture && !e.stand_in) {
      release(e);
      PerfCounters::add_resources(-1);
    }
  }
  for (auto& [key, g] : gradients_) {
    account(g.texture, -1);
    SDL_DestroyTexture(g.texture);
  }
  release(stand_in_);
}

const TextureCache::Entry& TextureCache::stand_in() {
  if (stand_in_.texture) return stand_in_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kStandInSize, kStandInSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (s) {
    const Uint32 magenta = SDL_MapRGBA(s->format, 230, 30, 200, 255);
    const Uint32 dark = SDL_MapRGBA(s->format, 40, 20, 40, 255);
    for (int cy = 0; cy < kStandInSize; cy += kStandInCell)
      for (int cx = 0; cx < kStandInSize; cx += kStandInCell) {
        SDL_Rect cell{cx, cy, kStandInCell, kStandInCell};
        SDL_FillRect(s, &cell, ((cx + cy) / kStandInCell) % 2 ? dark : magenta);
      }
    stand_in_.texture = make_texture(s, &stand_in_, "stand-in");
    SDL_FreeSurface(s);
  }
  if (stand_in_.texture) {
    SDL_SetTextureScaleMode(stand_in_.texture, SDL_ScaleModeNearest);
    account(stand_in_.texture, 1);
  }
  stand_in_.width = stand_in_.height = kStandInSize;
  stand_in_.stand_in = true;
  return stand_in_;
}

TextureCache::Entry TextureCache::load(const std::string& resource_path) {
  const std::string file = Resources::resolve(resource_path).string();
  SDL_Surface* surface = resource_path.empty() ? nullptr : IMG_Load(file.c_str());
  if (!surface) {
    MissingAssets::report("image", resource_path);
    return stand_in();
  }
  Entry e;
  e.texture = make_texture(surface, &e, "image:" + resource_path);
  e.width = surface->w;
  e.height = surface->h;
  SDL_FreeSurface(surface);
  if (!e.texture) {
    MissingAssets::report("image", resource_path);
    return stand_in();
  }
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  account(e.texture, 1);
  PerfCounters::add_resources(1);
  return e;
}

const TextureCache::Entry& TextureCache::get(const std::string& resource_path) {
  if (auto it = images_.find(resource_path); it != images_.end()) return it->second;
  return images_.emplace(resource_path, load(resource_path)).first->second;
}

SDL_Texture* TextureCache::gradient(const GradientTexture& g, bool vertical) {
  const std::size_t width = g.width();
  std::string key(width * 4 + 1, '\0');
  g.write_rgba8(reinterpret_cast<std::uint8_t*>(key.data()));
  key.back() = vertical ? 'v' : 'h';
  ++gradient_clock_;
  if (auto it = gradients_.find(key); it != gradients_.end()) {
    it->second.last_use = gradient_clock_;
    return it->second.texture;
  }
  const int w = vertical ? 1 : static_cast<int>(width);
  const int h = vertical ? static_cast<int>(width) : 1;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, key.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  account(t, 1);
  gradients_[key] = {t, gradient_clock_};
  return t;
}

void TextureCache::trim_gradients() {
  for (auto it = gradients_.begin(); it != gradients_.end();) {
    if (gradient_clock_ - it->second.last_use > kGradientKeep) {
      account(it->second.texture, -1);
      SDL_DestroyTexture(it->second.texture);
      it = gradients_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace fw

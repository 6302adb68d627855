#include "framework/render/OffscreenRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "framework/render/DisplayList.h"
#include "framework/render/SdlCanvas.h"
#include "framework/render/TreeRenderer.h"

namespace fw {

std::optional<Image> OffscreenRenderer::render(Node* root, Vec2 size, const Color& background, double scale) {
  if (!(scale > 0)) return std::nullopt;
  const int w = static_cast<int>(std::lround(size.x * scale)),
            h = static_cast<int>(std::lround(size.y * scale));
  if (w <= 0 || h <= 0) return std::nullopt;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return std::nullopt;
  SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
  if (!soft) {
    SDL_FreeSurface(surface);
    return std::nullopt;
  }
  {
    SdlCanvas canvas(soft);
    DisplayList list;
    TreeRenderer::render(root, list);
    canvas.preload(list);
    canvas.begin_frame(Transform2D{scale, 0, 0, scale, 0, 0}, background);
    list.replay(canvas);
    canvas.end_frame();
    SDL_RenderFlush(soft);
  }
  SDL_DestroyRenderer(soft);
  Image image(w, h);
  image.has_alpha = background.a < 1.0;
  SDL_LockSurface(surface);
  for (int y = 0; y < h; ++y)
    std::memcpy(image.pixel(0, y), static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                static_cast<std::size_t>(w) * 4);
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return image;
}

}  // namespace fw

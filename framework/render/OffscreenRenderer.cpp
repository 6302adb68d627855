/*
 * Draws a scene tree into a memory surface through SDL's software renderer and copies the pixels
 * into an image. The tree is first recorded as a display list, which is then replayed under a
 * scaling transform. One path builds and tears down its surface per call; the other keeps surface,
 * renderer and canvas alive between pictures and preloads images only for the first.
 */
#include "framework/render/OffscreenRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "framework/render/DisplayList.h"
#include "framework/render/SdlCanvas.h"
#include "framework/render/TreeRenderer.h"

namespace fw {

std::optional<Image> OffscreenRenderer::render(Node* root, Vec2 size, const Color& background, double scale) {
  // Written as a negation so that NaN is refused as well.
  if (!(scale > 0)) return std::nullopt;
  // A size of 1920 x 1080 at scale 0.1 gives 192 x 108 pixels.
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
    // The inner scope destroys the canvas before the renderer it was made with.
    SdlCanvas canvas(soft);
    DisplayList list;
    TreeRenderer::render(root, list);
    canvas.preload(list);
    canvas.begin_frame(Transform2D{scale, 0, 0, scale, 0, 0}, background);
    list.replay(canvas);
    canvas.end_frame();
    // SDL may hold draw calls in a batch; the flush puts them into the surface before it is read.
    SDL_RenderFlush(soft);
  }
  SDL_DestroyRenderer(soft);
  Image image(w, h);
  image.has_alpha = background.a < 1.0;
  SDL_LockSurface(surface);
  // Copied row by row because the surface's pitch may exceed w * 4 bytes.
  for (int y = 0; y < h; ++y)
    std::memcpy(image.pixel(0, y), static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                static_cast<std::size_t>(w) * 4);
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return image;
}

struct OffscreenSnapshots::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlCanvas> canvas;
  double scale = 1;
  bool warm = false;
};

// A failed step leaves the canvas null, which makes each later render return nothing.
OffscreenSnapshots::OffscreenSnapshots(Vec2 canvas, double scale) : impl_(std::make_unique<Impl>()) {
  impl_->scale = scale;
  const int w = static_cast<int>(std::lround(canvas.x * scale)),
            h = static_cast<int>(std::lround(canvas.y * scale));
  if (!(scale > 0) || w <= 0 || h <= 0) return;
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (impl_->renderer) impl_->canvas = std::make_unique<SdlCanvas>(impl_->renderer);
}

OffscreenSnapshots::~OffscreenSnapshots() {
  // Released in reverse order of creation: the canvas was made with the renderer, and the renderer
  // draws into the surface.
  impl_->canvas.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

std::optional<Image> OffscreenSnapshots::render(Node* root, const Color& background) {
  if (!impl_->canvas) return std::nullopt;
  SdlCanvas& canvas = *impl_->canvas;
  DisplayList list;
  TreeRenderer::render(root, list);
  // The first picture decodes its images side by side; later ones need only those whose reduced
  // copies are missing, and decode them as they are drawn.
  if (!impl_->warm) canvas.preload(list);
  impl_->warm = true;
  const double s = impl_->scale;
  canvas.begin_frame(Transform2D{s, 0, 0, s, 0, 0}, background);
  list.replay(canvas);
  canvas.end_frame();
  SDL_RenderFlush(impl_->renderer);
  canvas.textures().let_go();
  SDL_Surface* surface = impl_->surface;
  Image image(surface->w, surface->h);
  image.has_alpha = background.a < 1.0;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y)
    std::memcpy(image.pixel(0, y), static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                static_cast<std::size_t>(surface->w) * 4);
  SDL_UnlockSurface(surface);
  return image;
}

}  // namespace fw

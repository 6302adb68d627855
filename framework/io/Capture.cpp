#include "framework/io/Capture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "framework/core/Log.h"

namespace fw {

void Image::flip_vertical() {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> tmp(row);
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* a = &pixels[static_cast<std::size_t>(top) * row];
    std::uint8_t* b = &pixels[static_cast<std::size_t>(bottom) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

void Image::make_upright() {
  if (!bottom_up) return;
  flip_vertical();
  bottom_up = false;
}

bool save_png(const Image& source, const std::filesystem::path& path) {
  if (source.empty() || source.pixels.size() < static_cast<std::size_t>(source.width) * source.height * 4) {
    log::error("screenshot: nothing to write to " + path.string());
    return false;
  }
  Image image = source;
  image.make_upright();
  SDL_Surface* surface = nullptr;
  std::vector<std::uint8_t> rgb;
  if (image.has_alpha) {
    surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                 image.width * 4, SDL_PIXELFORMAT_RGBA32);
  } else {
    // An opaque frame is written without an alpha channel: smaller, and viewers show it as is.
    rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    for (std::size_t i = 0, n = static_cast<std::size_t>(image.width) * image.height; i < n; ++i)
      std::memcpy(&rgb[i * 3], &image.pixels[i * 4], 3);
    surface = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), image.width, image.height, 24, image.width * 3,
                                                 SDL_PIXELFORMAT_RGB24);
  }
  if (!surface) {
    log::error(std::string("screenshot: cannot prepare the image: ") + SDL_GetError());
    return false;
  }
  const int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) {
    log::error("screenshot: cannot write " + path.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

std::optional<Image> load_image(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  const bool alpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  image.has_alpha = alpha;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.pixel(0, y), static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace fw

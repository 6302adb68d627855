// TextureCache: the images of one SDL renderer, loaded once per resource path and kept for
// the run. An image that cannot be read is logged and drawn as a magenta checker tile, so a
// missing file is plain to see and never stops the game. On SDL's software renderer each image
// also keeps its pixels (32-bit ARGB), from which `ScaledTextures` makes stretched copies.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <string>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;
typedef struct SDL_Surface SDL_Surface;

namespace fw {

class GradientTexture;

class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool stand_in = false;
    // Software renderer only: the image's pixels, whether all of them are opaque, and an
    // identity for copies made from them.
    SDL_Surface* pixels = nullptr;
    bool opaque = false;
    std::uint64_t id = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of `resource_path` (the stand-in when it cannot be loaded).
  const Entry& get(const std::string& resource_path);
  // A one-texel-high (or wide, when `vertical`) texture of the gradient's texels, shared by
  // every gradient with the same colours.
  SDL_Texture* gradient(const GradientTexture& gradient, bool vertical);
  // Textures of files (not the stand-in, not gradients).
  std::size_t image_count() const { return images_.size(); }
  // Drops the gradient textures that have not been drawn for a while.
  void trim_gradients();

  // Adds (sign 1) or removes (sign -1) a texture from the texture-memory counter.
  static void account(SDL_Texture* texture, int sign);
  // Whether `renderer` is SDL's software renderer.
  static bool is_software(SDL_Renderer* renderer);

 private:
  Entry load(const std::string& resource_path);
  const Entry& stand_in();
  // Keeps `surface` converted to ARGB in `e` (software renderer only).
  void keep_pixels(Entry& e, SDL_Surface* surface, const std::string& identity);
  void release(Entry& e);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::unordered_map<std::string, Entry> images_;
  Entry stand_in_;
  struct GradientEntry {
    SDL_Texture* texture = nullptr;
    std::uint64_t last_use = 0;
  };
  std::map<std::string, GradientEntry> gradients_;
  std::uint64_t gradient_clock_ = 0;
};

}  // namespace fw

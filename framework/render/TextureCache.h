// TextureCache: the images of one SDL renderer, loaded once per resource path and kept for
// the run. An image that cannot be read is logged and drawn as a magenta checker tile, so a
// missing file is plain to see and never stops the game. On SDL's software renderer images are
// 32-bit ARGB streaming textures, whose pixels can be read by locking them: `ScaledTextures`
// makes its stretched copies from them without a second copy of every image in memory.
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
    // Software renderer only: whether every pixel is opaque, and an identity for copies.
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
  // A lockable ARGB texture of `surface` (software renderer), telling whether it is opaque and
  // giving it an identity hashed from `identity` when asked.
  static SDL_Texture* lockable_texture(SDL_Renderer* renderer, SDL_Surface* surface, bool* opaque,
                                       std::uint64_t* id, const std::string& identity);

 private:
  Entry load(const std::string& resource_path);
  const Entry& stand_in();
  // The texture of `surface`: lockable ARGB on the software renderer (filling `e`'s opacity
  // and identity), as SDL makes it otherwise.
  SDL_Texture* make_texture(SDL_Surface* surface, Entry* e, const std::string& identity);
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

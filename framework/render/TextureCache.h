// TextureCache: the images of one SDL renderer, by resource path. An image that cannot be read
// is logged and drawn as a magenta checker tile, so a missing file is plain to see and never
// stops the game. PNG files are decoded straight into the texture's own pixels (`PngFile`), and
// the images a frame needs first are decoded side by side on worker threads (`preload`).
//
// On SDL's software renderer images are 32-bit ARGB streaming textures, whose pixels can be read
// by locking them: `ScaledTextures` makes its stretched copies from them. Once the copies are
// made an image is no longer needed there, so the pixels of images that go unused for a while,
// and the least recently used ones when the total passes the budget, are let go; what an image
// is (size, opacity, identity) is kept, and the pixels are decoded again when needed. Images
// used this frame are never let go. A file the game writes again while it runs (FileRevisions)
// is read again the next time it is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;
typedef struct SDL_Surface SDL_Surface;

namespace fw {

class GradientTexture;

class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null while the pixels are let go
    int width = 0;
    int height = 0;
    bool stand_in = false;
    // Software renderer only: whether every pixel is opaque, and an identity for copies.
    bool opaque = false;
    std::uint64_t id = 0;
    std::uint64_t last_use = 0;
    // Prefetched: not let go before this frame.
    std::uint64_t hold_until = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // What the image of `resource_path` is (the stand-in when it cannot be loaded). Loaded the
  // first time; later its texture may be null when its pixels were let go (see `texture`).
  const Entry& get(const std::string& resource_path);
  // The texture of `resource_path`, decoded again when it was let go, kept this frame.
  SDL_Texture* texture(const std::string& resource_path);
  // Keeps the image's pixels this frame, if it has them, without loading anything.
  void touch(const std::string& resource_path);
  // Work to be done with an image's pixels on a worker thread: made here for the image of the
  // path given, then called there with its pixels (a 32-bit ARGB surface, to be read only), or
  // with null when they could not be had. Software renderer only.
  using AfterDecode = std::function<std::function<void(SDL_Surface*)>(const std::string&)>;
  // Decodes the images among `paths` not loaded yet, several at once. With `let_go_too`, the
  // images among them whose pixels were let go are decoded again too. What `after` asks of
  // each image (the ones with pixels included) is done on the same threads.
  void preload(const std::vector<const std::string*>& paths, bool let_go_too = false,
               const AfterDecode& after = {});
  // Starts decoding the images among `paths` that have no pixels now, on worker threads, and
  // returns at once: a screen about to be shown has its images ready when it is first drawn.
  // Each joins the cache at the end of the frame in which it is decoded and is then held for
  // `kPrefetchHoldFrames` frames, whatever the budget. Asking for one still being decoded waits
  // for it (or decodes it here if no worker has started on it).
  void prefetch(const std::vector<const std::string*>& paths);
  // Images asked for by `prefetch` and not yet in the cache.
  std::size_t prefetch_pending() const { return prefetching_.size(); }
  // Whether `get` and `texture` would give the image of `resource_path` now without waiting
  // for a worker: its pixels are held (or it is known to be missing), a worker has finished
  // with them, or a worker could not decode it (`get` then settles it itself, as drawing does).
  bool ready(const std::string& resource_path) const;
  // Whether a worker was asked to decode the image of `resource_path` and it has not joined
  // the cache yet (it does at the end of the frame in which it is decoded).
  bool pending(const std::string& resource_path) const { return prefetching_.count(resource_path) != 0; }
  // A one-texel-high (or wide, when `vertical`) texture of the gradient's texels, shared by
  // every gradient with the same colours.
  SDL_Texture* gradient(const GradientTexture& gradient, bool vertical);
  // Textures of files (not the stand-in, not gradients).
  std::size_t image_count() const { return images_.size(); }
  // Images whose pixels are held now, and their bytes.
  std::size_t resident_count() const;
  std::int64_t bytes() const { return bytes_; }
  // Marks the end of a frame: lets go of images and gradients unused for a while, and of the
  // least recently used images while over the budget.
  void end_frame();
  // Lets go of the pixels of every image (they are decoded again when needed).
  void let_go();

  // Adds (sign 1) or removes (sign -1) a texture from the texture-memory counter.
  static void account(SDL_Texture* texture, int sign);
  // Whether `renderer` is SDL's software renderer.
  static bool is_software(SDL_Renderer* renderer);
  // A lockable ARGB texture of `surface` (software renderer), telling whether it is opaque and
  // giving it an identity hashed from `identity` when asked.
  static SDL_Texture* lockable_texture(SDL_Renderer* renderer, SDL_Surface* surface, bool* opaque,
                                       std::uint64_t* id, const std::string& identity);

  // Images unused this many frames let go of their pixels (software renderer).
  static constexpr std::uint64_t kKeepFrames = 300;
  static constexpr std::int64_t kBudgetBytes = 10ll << 20;
  // The budget for an output of `width` x `height` pixels: where the output shows the canvas
  // pixel for pixel, the images the size of the screen are drawn from their own pixels, with
  // no stretched copy, and must stay decoded (as they must on a larger output, where their
  // copies are made in tiles as they are needed). Two and a half outputs, never below
  // `kBudgetBytes`.
  static std::int64_t budget_for(int width, int height) {
    const std::int64_t wanted = static_cast<std::int64_t>(width) * height * 4 * 5 / 2;
    return wanted > kBudgetBytes ? wanted : kBudgetBytes;
  }
  void set_budget(std::int64_t bytes) { budget_ = bytes; }
  std::int64_t budget() const { return budget_; }
  static constexpr std::int64_t kGradientBudgetBytes = 1ll << 20;
  // How long a prefetched image is held for the screen that asked for it.
  static constexpr std::uint64_t kPrefetchHoldFrames = 120;

 private:
  struct Decoded;
  struct Prefetch;
  // Waits for (or does) the decoding of `job` and puts the image into the cache.
  void adopt(Prefetch& job);
  // Adopts the prefetched image of `resource_path`, if one is on its way.
  void adopt_pending(const std::string& resource_path);
  // Adopts every prefetched image already decoded and joins the workers that are done.
  void adopt_finished();
  // Loads (or loads again) the pixels of `e` from `resource_path`; false when it cannot.
  bool load_pixels(const std::string& resource_path, Entry& e);
  // The texture for a decoded PNG, made and filled by `decode_into` (given pixels and pitch).
  SDL_Texture* png_texture(int width, int height, bool* opaque,
                           const std::function<bool(void*, int, bool*)>& decode_into);
  const Entry& stand_in();
  Entry missing(const std::string& resource_path);
  void keep(SDL_Texture* texture, Entry& e);
  void release(Entry& e);
  // Drops the images whose files were written again since the last look (FileRevisions).
  void forget_rewritten();

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::unordered_map<std::string, Entry> images_;
  std::int64_t bytes_ = 0;
  std::int64_t budget_ = kBudgetBytes;
  std::uint64_t frame_ = 1;
  std::uint64_t revisions_seen_ = 0;
  Entry stand_in_;
  struct GradientEntry {
    SDL_Texture* texture = nullptr;
    std::uint64_t last_use = 0;
    std::int64_t bytes = 0;
  };
  std::map<std::string, GradientEntry> gradients_;
  std::int64_t gradient_bytes_ = 0;
  std::uint64_t gradient_clock_ = 0;
  // Images being decoded ahead, by path, and the threads decoding them.
  std::unordered_map<std::string, std::shared_ptr<Prefetch>> prefetching_;
  // Images a worker could not decode (a file cut short): not asked of the workers again, and
  // left to `get`, which settles them as drawing does, until their file is written again.
  std::unordered_set<std::string> undecodable_;
  struct Prefetcher;
  std::vector<std::unique_ptr<Prefetcher>> prefetchers_;
};

}  // namespace fw

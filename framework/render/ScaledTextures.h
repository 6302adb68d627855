// ScaledTextures: images already stretched to the size they are drawn at, for SDL's software
// renderer. That renderer stretches a blended image anew on every draw (a convert, a bilinear
// stretch and a blend, with temporary surfaces, about 17 ns a pixel), which made the letterboxed
// backgrounds most of a frame's cost; a stretched copy kept here is drawn one to one instead, and
// an opaque one is copied without blending. One to one drawing is also exact under any clip
// rectangle, so a part of the output can be drawn again without seams.
//
// A tint or an alpha is multiplied into a copy of its own as well: SDL's blend of a modulated
// image is about eight times slower than a plain one (10 against 1.4 ns a pixel). Such a copy
// is made from the plain stretched one, and an image keeps only a few of them, so one fading
// in and out makes one copy a frame rather than piling them up. The same holds for sizes: an
// image that grows and shrinks keeps only its last few, as many as fit in a small allowance,
// so a customer breathing, whose few sizes come round again every breath, is drawn from the
// copies kept, while one that grows on and on (a pop) leaves little behind.
//
// The largest copies (a screen-sized image on a larger output) are made and kept in tiles, so
// only the tiles that recent frames drew are held.
//
// Copies are keyed by the source's identity, the part of it, the size, the flip, the tint and
// the tile; a copy not drawn for a few seconds is dropped, and the least recently drawn go first
// when the total passes the budget (never one drawn this frame). A copy that was dropped is made
// again, pixel for pixel the same, when it is next drawn. Copies are streaming textures, so
// their pixels can be read back without a second copy in memory.
#pragma once

#include <cstdint>
#include <unordered_map>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;
typedef struct SDL_Surface SDL_Surface;
struct SDL_Rect;

namespace fw {

class ScaledTextures {
 public:
  struct Key {
    std::uint64_t source = 0;            // identity of the pixels (a hash of the path, of the texels, ...)
    int sx = 0, sy = 0, sw = 0, sh = 0;  // the part of the source
    int w = 0, h = 0;                    // the size drawn
    int flip = 0;                        // SDL_RendererFlip bits
    std::uint32_t tint = kUntinted;      // colour and alpha multiplied in, 0xRRGGBBAA
    // A tile of the copy (`tiled`): its place in the copy, mirrored as drawn; none when tw is 0.
    int tx = 0, ty = 0, tw = 0, th = 0;
    bool operator==(const Key& o) const = default;
    bool is_tile() const { return tw > 0; }
    // The pixels this entry holds: the tile, or the whole copy.
    int width() const { return is_tile() ? tw : w; }
    int height() const { return is_tile() ? th : h; }
    // The same image, part, size, flip and tile (whatever the tint).
    bool same_plain(const Key& o) const {
      return source == o.source && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh && w == o.w &&
             h == o.h && flip == o.flip && tx == o.tx && ty == o.ty && tw == o.tw && th == o.th;
    }
    // The same image, part and flip, and both tinted or both not (whatever the size, tile and tint).
    bool same_image(const Key& o) const {
      return source == o.source && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh && flip == o.flip &&
             (tint == kUntinted) == (o.tint == kUntinted);
    }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  static constexpr std::uint32_t kUntinted = 0xFFFFFFFFu;
  // Tinted copies kept per plain one.
  static constexpr int kTintsKept = 4;
  // Sizes kept of one image (part and flip), plain or tinted: one that grows or shrinks from
  // frame to frame (a breath, a pop), fading or not, makes a copy a frame, and the sizes it left
  // behind would fill the budget. It keeps `kSizesKept` sizes, and more while all of them
  // together hold no more than `kSizeBytesKept` (the sizes of a breathing figure's parts on a
  // 1920x1080 output). The tints at one size are bounded by `kTintsKept`.
  static constexpr int kSizesKept = 2;
  static constexpr std::int64_t kSizeBytesKept = 2ll << 20;
  struct Copy {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel's alpha is 255
  };

  explicit ScaledTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ScaledTextures();
  ScaledTextures(const ScaledTextures&) = delete;
  ScaledTextures& operator=(const ScaledTextures&) = delete;

  // The copy for `key`, made from `source` (32-bit ARGB) when missing: bilinear, or nearest
  // when `nearest`. A null texture when it cannot be made.
  Copy get(const Key& key, SDL_Surface* source, bool nearest);
  // A copy made away from the frame, on another thread: `begin_copy` makes and locks its
  // texture here, `fill_copy` stretches, mirrors and tints the source into it on any thread
  // (SDL's state is not touched there) and `end_copy`, back here, keeps it as `get` would
  // have made it, pixel for pixel.
  struct PendingCopy {
    Key key;
    bool nearest = false;
    SDL_Texture* texture = nullptr;
    SDL_Surface* out = nullptr;
    bool ok = false;
    bool opaque = false;
  };
  // False when the copy cannot be made (or is made already); nothing is to be ended then.
  bool begin_copy(PendingCopy& copy);
  // `source` is the whole image (32-bit ARGB), null when it could not be had. A tinted copy
  // that is stretched or mirrored is made from its plain copy, `plain`, filled before it; it
  // is left unmade without one.
  static void fill_copy(PendingCopy& copy, SDL_Surface* source, const PendingCopy* plain = nullptr);
  void end_copy(PendingCopy& copy);
  // Keeps the copy for `key` (if any) alive this frame without drawing it.
  void touch(const Key& key);
  // Keeps the copy for `key` (if any) for the next `frames` frames, drawn or not, outside the
  // budget: a copy made ahead for a screen about to be shown (`SdlCanvas::warm`) is still
  // there when that screen is first drawn, whatever the screen shown meanwhile draws.
  void hold(const Key& key, std::uint64_t frames);
  // While not 0, every copy made is held so for `frames` frames from the start (the copies
  // of the shown screen are not dropped to make room for it).
  void hold_new(std::uint64_t frames) { hold_new_ = frames; }
  // Counts `key` among the copies the screen shows once more (`delta` 1) or once less (-1),
  // made or not: a copy the screen shows is never dropped, whatever the budget and however long
  // since a frame drew it (`SdlCanvas::keep_shown_copies`). `clear_shown` forgets them all.
  void show(const Key& key, int delta);
  void clear_shown();
  bool has(const Key& key) const { return copies_.count(key) != 0; }
  // Whether any tile of `key`'s copy (whatever `key`'s own tile) is there.
  bool has_tiles(const Key& key) const;
  // Marks the end of a frame: drops copies unused for `kKeepFrames` and keeps the total size
  // under the budget.
  void end_frame();
  // Drops every copy.
  void clear();
  void set_budget(std::int64_t bytes) { budget_ = bytes; }
  std::int64_t budget() const { return budget_; }
  // The budget for an output of `width` x `height` pixels: the copies a screen draws grow with
  // the output's area, so a fixed budget that holds them at 1280x720 would drop and remake them
  // every frame on a larger screen. The largest images are held in tiles, only those drawn of
  // late: one output's worth, never below `kBudgetBytes`. On an output smaller than the canvas
  // the copies of what the screen shows are kept whatever the budget (`SdlCanvas::
  // keep_shown_copies`), so a frame that draws the whole screen anew (a fade starting) finds
  // them made; `kBudgetBytes` holds the rest there: the buttons' other looks and the
  // customer's breathing sizes.
  static std::int64_t budget_for(int width, int height) {
    const std::int64_t wanted = static_cast<std::int64_t>(width) * height * 4;
    return wanted > kBudgetBytes ? wanted : kBudgetBytes;
  }

  std::size_t size() const { return copies_.size(); }
  std::int64_t bytes() const { return bytes_; }
  // Copies made since the cache was made.
  std::uint64_t made() const { return made_; }

  static constexpr std::uint64_t kKeepFrames = 180;
  static constexpr std::int64_t kBudgetBytes = 12ll << 20;
  // The budget where the output shows the canvas pixel for pixel: the images drawn as they
  // are need no copy there, and the decoded pixels held for them take the room.
  static constexpr std::int64_t kOneToOneBudgetBytes = 6ll << 20;

  // Whether every pixel of a 32-bit ARGB surface has full alpha.
  static bool is_opaque(SDL_Surface* argb);

  // Copies larger than this, drawn with filtering, are made and kept in square tiles of
  // `kTile` pixels, each made when a frame first draws a pixel of it: on an output larger than
  // the canvas a screen-sized image stretched whole would take four times its own pixels
  // (33 MB at 3840x2160) while most frames redraw a small part of it.
  static constexpr std::int64_t kTileAbove = 8ll << 20;
  static constexpr int kTile = 256;
  static bool tiled(int width, int height, bool nearest) {
    return !nearest && static_cast<std::int64_t>(width) * height * 4 > kTileAbove;
  }
  // Writes the pixels `region` (of the whole stretched picture) of `part` of `source` stretched
  // bilinearly to `width` x `height` into `out` (32-bit ARGB, the size of `region`): pixel for
  // pixel what SDL_SoftStretchLinear makes of the whole, so tiles made apart meet without a seam.
  static bool stretch_region(SDL_Surface* source, const SDL_Rect& part, int width, int height,
                             const SDL_Rect& region, SDL_Surface* out);

 private:
  struct Entry {
    Copy copy;
    std::int64_t bytes = 0;
    std::uint64_t last_use = 0;
    std::uint64_t hold_until = 0;  // not dropped before this frame (see `hold`)
    int shown = 0;                 // times the screen shows it (see `show`)
    bool held(std::uint64_t frame) const { return hold_until >= frame; }
    // Not to be dropped now: drawn this frame, held or shown (inside the budget, unlike held).
    bool kept(std::uint64_t frame) const { return last_use == frame || held(frame) || shown > 0; }
  };
  using Map = std::unordered_map<Key, Entry, KeyHash>;
  void drop(Map::iterator it);
  // A new streaming texture of `key`'s size filled by `fill` (given a locked ARGB surface).
  template <typename Fill>
  Copy make(const Key& key, Fill fill);
  Copy keep(const Key& key, Copy copy);
  // Drops the least recently used copies, not drawn this frame, while over the budget.
  void trim();
  // Drops the least recently used tinted copies of `key`'s plain copy beyond `kTintsKept - 1`.
  void limit_tints(const Key& key);
  // Drops the copies (every tile) of the least recently used sizes of `key`'s image
  // (`Key::same_image`) other than `key`'s while, with the new one, there are more than
  // `kSizesKept` sizes holding more than `kSizeBytesKept`.
  void limit_sizes(const Key& key);

  SDL_Renderer* renderer_;
  Map copies_;
  std::unordered_map<Key, int, KeyHash> shown_;  // see `show`
  std::int64_t bytes_ = 0;
  std::int64_t budget_ = kBudgetBytes;
  // From 1: a copy's hold (`hold_until`, 0 when not held) then never counts on the first frame.
  std::uint64_t frame_ = 1;
  std::uint64_t made_ = 0;
  std::uint64_t hold_new_ = 0;
};

}  // namespace fw

// SdlCanvas: the Canvas over an SDL renderer. Shapes are built as triangle meshes with a
// one-pixel feathered rim, so rounded corners, circles and lines come out anti-aliased on
// every renderer, the software one included. `view` maps the 1920x1080 canvas onto the
// output (the letterbox); every item's transform and modulation are applied on top.
//
// On SDL's software renderer images are drawn one to one from copies stretched to the size
// they are drawn at (`ScaledTextures`), opaque ones without blending, and rectangles land on
// whole pixels. The wholly transparent margins of an image (a figure drawn in a frame larger
// than itself) are left out: neither stretched nor blended, nor counted as touched. Drawing there is then
// exact under any clip, so a frame may redraw only a region of an output that keeps its pixels
// (`begin_region`); `probe` tells, without drawing, which pixels each command of a display list touches and
// exactly what it sends to SDL.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "framework/render/Canvas.h"
#include "framework/render/Damage.h"
#include "framework/render/ScaledTextures.h"
#include "framework/render/TextCache.h"
#include "framework/render/TextureCache.h"

namespace fw {

class DisplayList;

// A display list probed before, with its footprints (`SdlCanvas::probe`), and how many of
// its first commands are known to be the same in the list probed now (compared already).
struct ProbedList {
  const DisplayList* list = nullptr;
  const std::vector<Footprint>* footprints = nullptr;
  std::size_t same_prefix = 0;
};

class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer* renderer);
  ~SdlCanvas() override;

  SDL_Renderer* renderer() const { return renderer_; }
  TextureCache& textures() { return textures_; }
  TextCache& text() { return text_; }
  ScaledTextures& scaled() { return scaled_; }
  // SDL's software renderer: images drawn from stretched copies, probing meaningful.
  bool software() const { return software_; }

  // Keeps every later frame inside `rect` (canvas coordinates, mapped by each frame's view to
  // whole output pixels): the letterbox bars around the canvas stay bare whatever an item
  // draws past the canvas's edges. None by default.
  void set_bounds(std::optional<Rect2> rect) { bounds_ = rect; }

  // Starts a frame: clears the output to `clear` and sets the canvas-to-output mapping.
  void begin_frame(const Transform2D& view, const Color& clear);
  // Starts a frame that draws inside `region` (output pixels) only and leaves every other
  // pixel as it is: the region is cleared to `clear` and every clip is cut to it.
  void begin_region(const Transform2D& view, const PixelBox& region, const Color& clear);
  // Whether every frame probed keeps the stretched and tinted copies of everything its list
  // draws, drawn that frame or not (see `probe`), whatever the copies' budget: where the output
  // is smaller than the canvas the budget then need not hold the whole screen as well. Off by
  // default: the copies kept are those drawn of late.
  void keep_shown_copies(bool keep);
  // Lets go of every stretched copy, text line and image's pixels; they are made again, the
  // same, as they are drawn.
  void drop_caches();
  // Ends a frame: releases text, gradients and copies no longer drawn. Does not present.
  void end_frame();

  // A held picture of the whole output: `hold_output` takes what the frame has drawn so far
  // (call it before `end_frame`), `draw_held` puts it back over a frame begun since, under
  // what that frame draws next. Returns false when the output cannot be read or held (nothing
  // is then held). `let_go_held` frees it.
  bool hold_output();
  void draw_held();
  // Begins a frame that draws over what the output shows now, clearing nothing (after the
  // output was made to show just what this frame draws over, as `hold_output` took it).
  void begin_over(const Transform2D& view);
  // Copies the `regions` of the output (output pixels) into the picture held, where they
  // were drawn anew; false when there is no picture or it cannot be written.
  bool update_held(const std::vector<PixelBox>& regions);
  void let_go_held();
  bool holding() const { return held_ != nullptr; }

  // One footprint per command of `list` drawn under `view`, appended to `out`: the pixels it
  // may touch (within its clip) and a signature of what it sends to SDL. Draws nothing; images
  // and text are loaded and rasterised as drawing would (the images decoded several at once),
  // and the stretched copies the drawing will need are made, several at once, at the end.
  // Between frames only.
  // With `previous` (a list probed under the same view, and its footprints), a command the
  // same as the one at its place there, under the same clips, keeps its footprint unprobed.
  void probe(const DisplayList& list, const Transform2D& view, std::vector<Footprint>& out,
             ProbedList previous = {});
  // Commands whose footprints the last `probe` took over from the previous list.
  std::size_t reused_footprints() const { return reused_; }
  // Decodes the images `list` draws that are not loaded yet, several at once.
  void preload(const DisplayList& list);
  // Starts decoding those images in the background (TextureCache::prefetch).
  void prefetch(const DisplayList& list);
  // Makes ahead, without drawing, what the commands of `list` from `first` on need on the
  // software renderer when they are drawn under `view`: their text lines (kept as any line
  // drawn, within the text cache's budget) and stretched or tinted copies, the copies held for
  // `kWarmHoldFrames` frames (the screen they belong to is shown within that time). Goes
  // command by command until `out_of_time()` says so, until one needs an image whose pixels
  // are not at hand (it is then decoded ahead on a worker), or until the next copy would take
  // the copies made past `max_pixels` (the first copy of a call is always made: a copy cannot
  // be made in parts). Returns the command to go on from the next time; `list.size()` once
  // all are made. Between frames only.
  std::size_t warm(const DisplayList& list, const Transform2D& view, std::size_t first,
                   const std::function<bool()>& out_of_time, std::int64_t max_pixels = INT64_MAX);
  static constexpr std::uint64_t kWarmHoldFrames = TextureCache::kPrefetchHoldFrames;

  void fill_rect(const Rect2& rect, const Color& color) override;
  void fill_rounded_rect(const Rect2& rect, double radius, const Color& color) override;
  void stroke_rounded_rect(const Rect2& rect, double radius, double width, const Color& color) override;
  void fill_circle(Vec2 center, double radius, const Color& color) override;
  void draw_line(Vec2 from, Vec2 to, double width, const Color& color) override;
  void draw_texture(const std::string& resource_path, const Rect2& dest, const Color& tint = {},
                    std::optional<Rect2> src = std::nullopt) override;
  void draw_gradient(const Rect2& rect, const GradientTexture& gradient, bool vertical = false) override;
  void draw_text(const std::string& utf8, Vec2 pos, const TextStyle& style) override;
  void push_clip(const Rect2& rect) override;
  void pop_clip() override;

 private:
  // After a probe: the images `probe_reload_` names decoded again and the copies `wishes_` asks
  // for made, on several threads, when they come to `kCopiesAheadPixels` or more.
  void make_copies();
  static constexpr std::int64_t kCopiesAheadPixels = 1 << 20;
  // Item transform composed with the view: local coordinates to output pixels.
  Transform2D full() const { return view_ * transform_; }
  SDL_Color to_sdl(const Color& c) const;
  // A closed outline in local coordinates: the rounded rectangle's path, corners first.
  void rounded_path(const Rect2& rect, double radius, double px_per_unit, std::vector<Vec2>& out) const;
  // Fills a convex outline given in output pixels, with a feathered rim.
  void fill_convex(std::vector<Vec2>& pts, SDL_Color color);
  // Strokes a closed convex outline (output pixels) `width` pixels wide, centred on it.
  void stroke_convex(std::vector<Vec2>& pts, double width, SDL_Color color);
  // A quarter of a ring (or of a disc when `inner` <= 0) in output pixels, starting at
  // `start` radians, with feathered rims: the corners of upright rounded rectangles.
  void corner(Vec2 centre, double inner, double outer, double start, SDL_Color color);
  // The same on the software renderer, where corners sit on whole pixels: each one rasterised
  // once (coverage of every pixel by the ring, edges a pixel soft) and drawn from its copy.
  void corner_pixels(Vec2 centre, double inner, double outer, double start, SDL_Color color);
  // Upright rounded rectangles are cheap rectangles plus four small corners; only the corners
  // go through the triangle rasteriser, which is slow on the software renderer.
  void fill_upright_rounded(double x0, double y0, double x1, double y1, double r, SDL_Color color);
  void stroke_upright_rounded(double x0, double y0, double x1, double y1, double r, double w,
                              SDL_Color color);
  void fill_px(double x0, double y0, double x1, double y1, SDL_Color color);
  void solid_rect(const SDL_Rect& r, SDL_Color color);
  // Sends the triangles gathered in `verts_`/`indices_` (textured with `texture`, whose
  // identity is `id`).
  void flush(SDL_Texture* texture = nullptr, std::uint64_t id = 0);
  // What `blit` draws from: a texture, and on the software renderer its identity and where
  // copies get its pixels — by locking the texture (ARGB, streaming), or from `make_pixels`.
  struct Source {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t id = 0;
    bool nearest = false;  // stretched without filtering
    bool opaque = false;   // every pixel has full alpha
    // Makes the pixels (an owned 32-bit ARGB surface) when the texture cannot be locked; only
    // called when a copy is to be made.
    std::function<SDL_Surface*()> make_pixels;
    // An image of the texture cache: `texture` may be null while its pixels are let go; they
    // are fetched (`texture_of`) only when the drawing needs them.
    const std::string* path = nullptr;
  };
  SDL_Texture* texture_of(const Source& source) {
    return source.path ? textures_.texture(*source.path) : source.texture;
  }
  // Draws `source` (its part `src`, in texels) into the local rectangle `dest`.
  void blit(const Source& source, const Rect2& dest, std::optional<Rect2> src, const Color& tint);
  // The upright case on the software renderer: one to one into whole pixels.
  void blit_pixels(const Source& source, Vec2 a, Vec2 b, const Rect2& part, SDL_Color mod);
  // The same for a copy made in tiles (`ScaledTextures::tiled`): the tiles under the clip.
  void blit_tiles(const Source& source, const ScaledTextures::Key& key, const SDL_Rect& dst);
  // Calls `each` with the key of every tile of `key`'s copy, drawn at `dst`, that lies under
  // `shown` (inside `dst`), row by row, while it returns true.
  template <typename Each>
  static void for_each_tile(const ScaledTextures::Key& key, const SDL_Rect& dst, const SDL_Rect& shown,
                            Each each);
  // The part of an image of the texture cache holding every pixel that is not wholly
  // transparent, with a margin for the filter (texels; empty when it is all transparent), or
  // null when that is the whole image or cannot be told. Found once per image identity, from
  // its pixels, the first time it is drawn or probed.
  const SDL_Rect* content_of(const Source& source);
  void apply_clip();
  // The bounds under `view` in output pixels (edges rounded as rectangles round them).
  std::optional<SDL_Rect> bounds_px(const Transform2D& view) const;
  // While probing: adds `box` (within the clip) to the command's footprint, and the clip to
  // its signature.
  void touch_box(PixelBox box);

  SDL_Texture* held_ = nullptr;  // the held picture (hold_output)
  SDL_Renderer* renderer_;
  bool software_ = false;
  TextureCache textures_;
  TextCache text_;
  ScaledTextures scaled_;
  std::unordered_map<std::uint64_t, SDL_Rect> content_;
  Transform2D view_;
  std::optional<Rect2> bounds_;
  std::vector<SDL_Rect> clips_;
  std::size_t base_clips_ = 0;  // clips of the region being drawn, never popped by items
  bool probing_ = false;
  // Images whose pixels the frame being probed needs again (see `probe`).
  std::vector<const std::string*> probe_reload_;
  // While warming (see `warm`): nothing is sent to SDL; `warm_blocked_` is set by a command
  // that needs pixels still being decoded.
  bool warming_ = false;
  bool warm_blocked_ = false;
  std::int64_t warm_pixels_ = 0, warm_pixel_allowance_ = 0;  // made by this call, and its limit
  std::size_t reused_ = 0;
  // Plain copies a probe found missing: the image (a path of the probed list) and the copy.
  struct Wish {
    const std::string* path = nullptr;
    ScaledTextures::Key key;
    bool nearest = false;
  };
  std::vector<Wish> wishes_;
  // The stretched or tinted copies the commands of the last probed list draw, command by
  // command (those of command i from `shown_begin_[i]` to `shown_begin_[i + 1]`), and a hash of
  // that probe's footprints, so a probe that takes footprints over from it can take their
  // copies over too. They count as shown (`ScaledTextures::show`) from the probe that finds
  // them to the one that no longer does: the copies the screen shows stay made, drawn or not,
  // and a frame that draws it whole again (a fade starting) remakes none.
  std::vector<ScaledTextures::Key> shown_, next_shown_;
  std::vector<std::uint32_t> shown_begin_, next_shown_begin_;
  std::vector<std::uint8_t> shown_taken_;  // the commands of the last probe taken over
  std::uint64_t shown_footprints_ = 0;
  bool keep_shown_ = false;
  static std::uint64_t hash_footprints(const Footprint* first, std::size_t count);
  PixelBox probe_box_;
  SignatureHash probe_hash_;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  std::vector<Vec2> path_, normals_;
};

}  // namespace fw

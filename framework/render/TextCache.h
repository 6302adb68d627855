// TextCache: rasterised lines of text for one SDL renderer, so a label that does not change is
// drawn from the same texture every frame instead of being shaped and rasterised again.
// Text is rasterised white and tinted when drawn, so a colour change costs nothing. Lines not
// drawn for a few seconds are dropped, and the least recently used ones while the lines pass
// their budget of bytes (never one drawn this frame). On SDL's software renderer the lines are lockable ARGB
// textures, from which copies are made (tinted, or stretched under a scale that is not upright).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace fw {

struct TextStyle;

class TextCache {
 public:
  struct Line {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  // the glyphs stroked `outline` pixels wide, or null
    int width = 0, height = 0;       // of the fill texture
    int outline_px = 0;
    std::uint64_t last_use = 0;
    std::uint64_t id = 0;  // identity of the line (face, size, outline and text)
    std::int64_t bytes = 0;
  };

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The line `utf8` in `style`'s face at `pixel_size`, with an outline of `outline_px`;
  // null when there is no font or the text is empty.
  const Line* get(const std::string& utf8, const TextStyle& style, int pixel_size, int outline_px);
  // Marks the end of a frame; lines unused for `kKeepFrames` frames are released.
  void end_frame();
  // Releases every line.
  void clear();
  std::size_t size() const { return lines_.size(); }
  std::int64_t bytes() const { return bytes_; }
  // Lines rasterised since the cache was made (the tests watch it stay still on idle frames).
  std::uint64_t rasterised() const { return rasterised_; }

  static constexpr std::uint64_t kKeepFrames = 180;
  static constexpr std::int64_t kBudgetBytes = 6ll << 20;

 private:
  using Key = std::tuple<std::string, int, bool, int, std::string>;  // face, size, italic, outline, text
  SDL_Texture* render(const std::string& utf8, const TextStyle& style, int pixel_size, int outline_px, int* w,
                      int* h);
  void release(Line& line);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::map<Key, Line> lines_;
  std::uint64_t frame_ = 0;
  std::uint64_t rasterised_ = 0;
  std::int64_t bytes_ = 0;
};

}  // namespace fw

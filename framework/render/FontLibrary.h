// FontLibrary: the game's fonts, opened through SDL_ttf (FreeType with HarfBuzz shaping) at
// the sizes asked for. A TextStyle names a role ("" for the UI font, "title", "bold") or a
// font resource path; bold picks the bold face, italic slants it. A font that cannot be read
// is logged once and stood in for by the next face that can.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "framework/core/Math.h"
#include "framework/render/Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace fw {

class FontLibrary {
 public:
  // The UI faces the build copies into the resource folder.
  static constexpr const char* kRegular = "fonts/ui-regular.ttf";
  static constexpr const char* kBold = "fonts/ui-bold.ttf";

  // The library every canvas and the metrics share.
  static FontLibrary& shared();

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font for `style` at `pixel_size` (the style's own size when 0), or null when no face
  // at all can be opened.
  TTF_Font* font(const TextStyle& style, int pixel_size = 0);
  // Width and height of one line of `utf8`; an estimate when there is no font.
  Vec2 text_size(const std::string& utf8, const TextStyle& style);
  double line_height(const TextStyle& style);
  // The resource path a style resolves to.
  static std::string face_path(const TextStyle& style);

  // Closes every font (before SDL_ttf shuts down).
  void clear();
  // Marks the end of a frame: closes the fonts not asked for in `kKeepFrames` frames (the
  // sizes a growing or shrinking label passed through keep their glyphs otherwise, one font
  // per size for the whole run). They open again, the same, when asked for.
  void end_frame();
  // Fonts open now (a face at a size).
  std::size_t open_fonts() const { return fonts_.size(); }
  static constexpr std::uint64_t kKeepFrames = 600;

 private:
  using Key = std::tuple<std::string, int, bool>;  // face path, pixel size, italic
  struct Open {
    TTF_Font* font = nullptr;
    std::uint64_t last_use = 0;
  };
  TTF_Font* open(const std::string& path, int size, bool italic);

  // Font files are read once and every size is opened from the bytes in memory.
  const std::string* file_bytes(const std::string& path);

  std::map<Key, Open> fonts_;
  std::uint64_t frame_ = 0;
  std::map<std::string, std::string> files_;
  std::map<std::string, bool> failed_;  // faces that could not be opened (logged once)
  bool ttf_ready_ = false;
};

}  // namespace fw

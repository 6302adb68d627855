/*
 * Opens fonts per face, size and slant, and measures text with them. `font` picks the face, limits
 * the size and tries the fallbacks through `open`, which looks in the cache before opening from
 * the file's bytes. A lookup stamps the font with the current frame, and `end_frame` closes those
 * left unused. The bytes in `files_` must outlive the fonts, because SDL_ttf reads from that
 * memory while a font is open.
 */
#include "framework/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "framework/core/Log.h"
#include "framework/io/PerfCounters.h"
#include "framework/io/Resources.h"

namespace fw {

namespace {
constexpr int kMinSize = 4;
constexpr int kMaxSize = 512;

bool is_font_file(const std::string& s) {
  auto ends = [&](const char* ext) {
    const std::string e(ext);
    return s.size() > e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
  };
  return ends(".ttf") || ends(".otf") || ends(".TTF") || ends(".OTF");
}
}  // namespace

FontLibrary& FontLibrary::shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (TTF_WasInit() || TTF_Init() == 0)
    ttf_ready_ = true;
  else
    log::error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() { clear(); }

void FontLibrary::clear() {
  // Once SDL_ttf has shut down its fonts can no longer be closed, so the entries are just dropped.
  if (!TTF_WasInit()) {
    fonts_.clear();
    return;
  }
  for (auto& [key, f] : fonts_) {
    if (f.font) {
      TTF_CloseFont(f.font);
      PerfCounters::add_resources(-1);
    }
  }
  fonts_.clear();
}

void FontLibrary::end_frame() {
  ++frame_;
  // A sweep now and then is enough: there are a few dozen fonts at most.
  if (frame_ % 60 != 0 || !TTF_WasInit()) return;
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    // With a sweep every 60 frames, a font goes 601 to 660 frames after its last use. A pointer
    // got from `font` is dead after that, so ask again rather than store it.
    if (frame_ - it->second.last_use > kKeepFrames) {
      TTF_CloseFont(it->second.font);
      PerfCounters::add_resources(-1);
      it = fonts_.erase(it);
    } else {
      ++it;
    }
  }
}

std::string FontLibrary::face_path(const TextStyle& style) {
  // A font file wins over the bold flag, which then has no effect on the face.
  if (is_font_file(style.font)) return style.font;
  if (style.bold || style.font == "title" || style.font == "bold") return kBold;
  return kRegular;
}

TTF_Font* FontLibrary::open(const std::string& path, int size, bool italic) {
  const Key key{path, size, italic};
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.last_use = frame_;
    return it->second.font;
  }
  // Failure is remembered by path, not by size: one failed open rules the face out for new sizes,
  // while sizes already open are still served above.
  if (!ttf_ready_ || failed_.count(path)) return nullptr;
  const std::string* bytes = file_bytes(path);
  TTF_Font* f =
      bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, size)
            : nullptr;
  if (!f) {
    failed_[path] = true;
    log::error("missing font " + path + " (looked for " + Resources::resolve(path).string() + ")" +
               (bytes ? std::string(": ") + TTF_GetError() : std::string()));
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(f, 1);
  if (italic) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
  PerfCounters::add_resources(1);
  fonts_[key] = {f, frame_};
  return f;
}

const std::string* FontLibrary::file_bytes(const std::string& path) {
  if (auto it = files_.find(path); it != files_.end()) return &it->second;
  std::ifstream in(Resources::resolve(path), std::ios::binary);
  if (!in) return nullptr;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return nullptr;
  // Map entries don't move when others are added, so the pointer, and the fonts reading from it,
  // stay valid.
  return &files_.emplace(path, std::move(bytes)).first->second;
}

TTF_Font* FontLibrary::font(const TextStyle& style, int pixel_size) {
  // A size of zero or less means the style's own; the result is kept in range, so 2 becomes 4 and
  // 900 becomes 512.
  const int size = std::clamp(pixel_size > 0 ? pixel_size : style.size, kMinSize, kMaxSize);
  const std::string wanted = face_path(style);
  // Fall back along the faces the build provides: the asked one, bold, regular.
  for (const std::string& path : {wanted, std::string(kBold), std::string(kRegular)}) {
    if (TTF_Font* f = open(path, size, style.italic)) return f;
  }
  return nullptr;
}

Vec2 FontLibrary::text_size(const std::string& utf8, const TextStyle& style) {
  TTF_Font* f = font(style);
  // Uses a plain Metrics rather than `metrics()`, since an installed one may ask this library
  // again and never return.
  if (!f) return Metrics().text_size(utf8, style);
  int w = 0, h = 0;
  if (!utf8.empty() && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0)
    return {static_cast<double>(w + 2 * style.outline),
            static_cast<double>(TTF_FontHeight(f) + 2 * style.outline)};
  // Empty or unmeasurable text has no width but keeps the line's height. The outline counts on
  // both sides, so a width of 3 adds 6.
  return {0.0, static_cast<double>(TTF_FontHeight(f) + 2 * style.outline)};
}

double FontLibrary::line_height(const TextStyle& style) {
  TTF_Font* f = font(style);
  if (!f) return Metrics().line_height(style);
  return static_cast<double>(std::max(TTF_FontLineSkip(f), TTF_FontHeight(f)) + 2 * style.outline);
}

}  // namespace fw

/*
 * Keeps rasterised lines of text as textures and hands out pointers to them. A look-up stamps the
 * line it finds with the current frame number; a miss rasterises the fill and any outline, then
 * adds their computed bytes to a running total. The end of a frame evicts by those stamps, first
 * down to the byte budget and periodically by age, so it belongs after the frame's look-ups.
 */
#include "framework/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "framework/render/Damage.h"
#include "framework/render/FontLibrary.h"
#include "framework/render/TextureCache.h"

namespace fw {

TextCache::TextCache(SDL_Renderer* renderer)
    : renderer_(renderer), software_(TextureCache::is_software(renderer)) {}

void TextCache::release(Line& line) {
  bytes_ -= line.bytes;
  // The accounting queries the texture's size, so it has to come before the destroy.
  TextureCache::account(line.fill, -1);
  TextureCache::account(line.outline, -1);
  if (line.fill) SDL_DestroyTexture(line.fill);
  if (line.outline) SDL_DestroyTexture(line.outline);
  line = {};
}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
  for (auto& [key, line] : lines_) release(line);
  lines_.clear();
}

SDL_Texture* TextCache::render(const std::string& utf8, const TextStyle& style, int pixel_size,
                               int outline_px, int* w, int* h) {
  TTF_Font* font = FontLibrary::shared().font(style, pixel_size);
  if (!font) return nullptr;
  TTF_SetFontOutline(font, outline_px);
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  // The outline width is state of the font object, which comes from a shared library, so it is put
  // back before any return.
  TTF_SetFontOutline(font, 0);
  if (!s) return nullptr;
  SDL_Texture* t = software_ ? TextureCache::lockable_texture(renderer_, s, nullptr, nullptr, {})
                             : SDL_CreateTextureFromSurface(renderer_, s);
  *w = s->w;
  *h = s->h;
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  TextureCache::account(t, 1);
  ++rasterised_;
  return t;
}

const TextCache::Line* TextCache::get(const std::string& utf8, const TextStyle& style, int pixel_size,
                                      int outline_px) {
  if (utf8.empty()) return nullptr;
  Key key{FontLibrary::face_path(style), pixel_size, style.italic, outline_px, utf8};
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.last_use = frame_;
    return &it->second;
  }
  Line line;
  line.fill = render(utf8, style, pixel_size, 0, &line.width, &line.height);
  // A failed fill is not stored, so the next call tries again; a failed outline is stored as null
  // beside its fill.
  if (!line.fill) return nullptr;
  if (outline_px > 0) {
    int ow = 0, oh = 0;
    line.outline = render(utf8, style, pixel_size, outline_px, &ow, &oh);
    line.outline_px = outline_px;
  }
  SignatureHash id;
  id.text(std::get<0>(key));
  id.add(pixel_size);
  id.add(style.italic);
  id.add(outline_px);
  id.text(utf8);
  line.id = id.value();
  line.last_use = frame_;
  // A 100x20 line with a 2 pixel outline counts 8000 + 104 * 24 * 4 = 17984 bytes.
  line.bytes = static_cast<std::int64_t>(line.width) * line.height * 4;
  if (line.outline)
    line.bytes += static_cast<std::int64_t>(line.width + 2 * outline_px) * (line.height + 2 * outline_px) * 4;
  bytes_ += line.bytes;
  // Map nodes do not move, so the pointer survives later insertions until this line is evicted or
  // cleared.
  return &lines_.emplace(std::move(key), line).first->second;
}

void TextCache::end_frame() {
  FontLibrary::shared().end_frame();
  // Over the budget: the least recently used go first, never one drawn this frame.
  while (bytes_ > kBudgetBytes) {
    auto oldest = lines_.end();
    for (auto it = lines_.begin(); it != lines_.end(); ++it)
      if (it->second.last_use != frame_ &&
          (oldest == lines_.end() || it->second.last_use < oldest->second.last_use))
        oldest = it;
    // Everything left was used this frame, so the total may stay over budget.
    if (oldest == lines_.end()) break;
    release(oldest->second);
    lines_.erase(oldest);
  }
  ++frame_;
  // Sweeping now and then is enough; the map is small on an idle screen.
  if (frame_ % 60 != 0) return;
  for (auto it = lines_.begin(); it != lines_.end();) {
    // A line last used in frame 0 survives the sweep at 180 and goes at 240.
    if (frame_ - it->second.last_use > kKeepFrames) {
      release(it->second);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace fw

#include "framework/render/AssetMetrics.h"

#include <SDL_image.h>

#include <fstream>

#include "framework/io/Resources.h"
#include "framework/render/FontLibrary.h"
#include "framework/render/MissingAssets.h"

namespace fw {

Vec2 AssetMetrics::png_size(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {-1, -1};
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (head[i] != kSignature[i]) return {-1, -1};
  // After the 8 signature bytes come a 4-byte length and the chunk name IHDR, then width at 16 and
  // height at 20.
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return {-1, -1};
  auto be32 = [&](int at) {
    // Big-endian: 00 00 01 40 gives 320. The cast keeps a top byte of 0x80 or more from
    // overflowing int.
    return (static_cast<unsigned>(head[at]) << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) |
           head[at + 3];
  };
  return {static_cast<double>(be32(16)), static_cast<double>(be32(20))};
}

Vec2 AssetMetrics::texture_size(const std::string& resource_path) const {
  if (auto it = sizes_.find(resource_path); it != sizes_.end()) return it->second;
  const std::string file = Resources::resolve(resource_path).string();
  Vec2 size = png_size(file);
  if (size.x < 0) {
    // Not a PNG: let SDL_image decode it once to learn its size.
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      size = {static_cast<double>(s->w), static_cast<double>(s->h)};
      SDL_FreeSurface(s);
    } else {
      MissingAssets::report("image", resource_path);
      size = {kStandInSize, kStandInSize};
    }
  }
  sizes_.emplace(resource_path, size);
  return size;
}

Vec2 AssetMetrics::text_size(const std::string& utf8, const TextStyle& style) const {
  std::string key = FontLibrary::face_path(style);
  key += '\x1f';
  key += std::to_string(style.size) + (style.italic ? "i" : "") + "o" + std::to_string(style.outline);
  key += '\x1f';
  key += utf8;
  if (auto it = text_sizes_.find(key); it != text_sizes_.end()) return it->second;
  Vec2 size;
  if (auto it = older_text_sizes_.find(key); it != older_text_sizes_.end())
    size = it->second;
  else
    size = FontLibrary::shared().text_size(utf8, style);
  // With 2048 texts in the newer map, the next one swaps the maps, clears the outgoing generation
  // and starts the new one, so at most 4096 entries are held. A size taken from the older map was
  // copied above, before this clears it.
  if (text_sizes_.size() >= kTextSizesKept) {
    older_text_sizes_.swap(text_sizes_);
    text_sizes_.clear();
  }
  text_sizes_.emplace(std::move(key), size);
  return size;
}

double AssetMetrics::line_height(const TextStyle& style) const {
  return FontLibrary::shared().line_height(style);
}

}  // namespace fw

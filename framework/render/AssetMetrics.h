// AssetMetrics: the real sizes of images and text, for layout. Image sizes are read from the
// files' headers (no decoding, no renderer needed), text is measured with the game's fonts.
// A missing image measures as the stand-in tile that is drawn for it.
#pragma once

#include <string>
#include <unordered_map>

#include "framework/render/Canvas.h"

namespace fw {

class AssetMetrics : public Metrics {
 public:
  // Side of the square drawn for an image that cannot be read.
  static constexpr double kStandInSize = 64.0;

  Vec2 texture_size(const std::string& resource_path) const override;
  Vec2 text_size(const std::string& utf8, const TextStyle& style) const override;
  double line_height(const TextStyle& style) const override;

  // Width and height from a PNG's header; negative when the file is not a readable PNG.
  static Vec2 png_size(const std::string& file);
  // Texts whose sizes are kept now (see `text_sizes_`).
  std::size_t text_sizes_kept() const { return text_sizes_.size() + older_text_sizes_.size(); }
  // Texts kept per generation.
  static constexpr std::size_t kTextSizesKept = 2048;

 private:
  // Looked up by every image drawn, every frame: hashed, not compared along the shared prefix.
  mutable std::unordered_map<std::string, Vec2> sizes_;
  // Layout measures the same labels every frame; shaping them again each time is wasted. The
  // texts measured lately are kept in two generations: one found in the older is taken into
  // the newer, and once the newer holds `kTextSizesKept` the older is dropped and the newer becomes
  // it. Texts that come and go (a clock, a count, the prefixes of a typewriter reveal, the
  // words of every line broken) leave with their generation, while those still shown stay.
  mutable std::unordered_map<std::string, Vec2> text_sizes_, older_text_sizes_;
};

}  // namespace fw

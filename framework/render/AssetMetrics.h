// AssetMetrics: the real sizes of images and text, for layout. Image sizes are read from the
// files' headers (no decoding, no renderer needed), text is measured with the game's fonts.
// A missing image measures as the stand-in tile that is drawn for it.
#pragma once

#include <map>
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

 private:
  // Looked up by every image drawn, every frame: hashed, not compared along the shared prefix.
  mutable std::unordered_map<std::string, Vec2> sizes_;
  // Layout measures the same labels every frame; shaping them again each time is wasted.
  mutable std::map<std::string, Vec2, std::less<>> text_sizes_;
};

}  // namespace fw

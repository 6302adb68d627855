// PngFile: PNG images decoded straight into 32-bit ARGB pixels the caller owns (a locked
// texture), with no surface in between, no conversion pass and no separate pass to find out
// whether the image is opaque: an image without an alpha channel or a transparent colour is
// opaque by its header, and the alpha of any other is checked row by row as it is decoded.
// Decoding touches no SDL state, so several images may be decoded at once on worker threads.
#pragma once

#include <string>

namespace fw {

struct PngHeader {
  int width = 0, height = 0;
};

// The size of the PNG image in `file`; false when it is not a readable PNG.
bool read_png_header(const std::string& file, PngHeader& out);

// Decodes `file` into `pixels` (rows `pitch` bytes apart, room for `header`'s size, ARGB8888:
// bytes B, G, R, A in memory) and tells whether every pixel is opaque. False, with the pixels
// undefined, when the file is not a PNG of that size or is damaged.
bool decode_png(const std::string& file, const PngHeader& header, void* pixels, int pitch, bool* opaque);

}  // namespace fw

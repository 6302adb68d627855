#include "framework/render/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <vector>

namespace fw {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors by longjmp; warnings are of no interest here.
void on_error(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void on_warning(png_structp, png_const_charp) {}

File open_png(const std::string& file) {
  File f(std::fopen(file.c_str(), "rb"));
  if (!f) return nullptr;
  png_byte sig[8];
  if (std::fread(sig, 1, 8, f.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0) return nullptr;
  return f;
}

// Reads the header of an opened PNG (its signature already read) with `png`/`info`; called
// inside the caller's setjmp.
void start(png_structp png, png_infop info, std::FILE* f) {
  png_init_io(png, f);
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
}

}  // namespace

bool read_png_header(const std::string& file, PngHeader& out) {
  File f = open_png(file);
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  volatile bool ok = false;  // set inside the setjmp frame
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    start(png, info, f.get());
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    ok = out.width > 0 && out.height > 0 && out.width <= 16384 && out.height <= 16384;
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return ok;
}

bool decode_png(const std::string& file, const PngHeader& header, void* pixels, int pitch, bool* opaque) {
  File f = open_png(file);
  if (!f || !pixels) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Kept out of the setjmp frame's locals, which a longjmp may leave stale.
  std::vector<png_bytep> rows;
  volatile bool ok = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    start(png, info, f.get());
    const auto w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    const bool has_alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    if (static_cast<int>(w) == header.width && static_cast<int>(h) == header.height) {
      // Every kind of PNG to 8-bit B, G, R, A.
      png_set_expand(png);  // palette to RGB, low-bit grey to 8 bits, a transparent colour to alpha
      png_set_strip_16(png);
      png_set_gray_to_rgb(png);
      png_set_bgr(png);
      if (!has_alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
      const int passes = png_set_interlace_handling(png);
      png_read_update_info(png, info);
      auto* base = static_cast<std::uint8_t*>(pixels);
      bool all_opaque = true;
      if (passes == 1) {
        // Row by row, each checked while it is still in the cache.
        for (png_uint_32 y = 0; y < h; ++y) {
          png_bytep row = base + static_cast<std::ptrdiff_t>(y) * pitch;
          png_read_row(png, row, nullptr);
          if (has_alpha && all_opaque)
            for (png_uint_32 x = 0; x < w; ++x)
              if (row[x * 4 + 3] != 0xFF) {
                all_opaque = false;
                break;
              }
        }
      } else {
        rows.resize(h);
        for (png_uint_32 y = 0; y < h; ++y) rows[y] = base + static_cast<std::ptrdiff_t>(y) * pitch;
        png_read_image(png, rows.data());
        for (png_uint_32 y = 0; has_alpha && all_opaque && y < h; ++y)
          for (png_uint_32 x = 0; x < w; ++x)
            if (rows[y][x * 4 + 3] != 0xFF) {
              all_opaque = false;
              break;
            }
      }
      png_read_end(png, nullptr);
      if (opaque) *opaque = all_opaque;
      ok = true;
    }
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return ok;
}

}  // namespace fw

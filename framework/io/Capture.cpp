/*
 * Encodes captured frames as PNG and reads image files back into RGBA rows. save_png works on an
 * upright copy of the frame, wraps its pixels in an SDL surface and lets SDL_image write through a
 * custom stream into a memory buffer. Only a complete encoding goes on to the atomic file write,
 * and only a successful write bumps the file's revision. load_image goes the other way, converting
 * what SDL_image decoded to tightly packed rows.
 */
#include "framework/io/Capture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/core/Log.h"
#include "framework/io/FileRevisions.h"
#include "framework/io/SafeFiles.h"

namespace fw {

namespace {

// An SDL stream that collects what is written into a string, so the PNG can be written to its
// file atomically once it is whole.
struct Buffer {
  std::string bytes;
  // Offset of the next read or write position; a seek may put it past the end of bytes.
  size_t pos = 0;
};
Buffer& buffer_of(SDL_RWops* rw) { return *static_cast<Buffer*>(rw->hidden.unknown.data1); }
Sint64 buffer_size(SDL_RWops* rw) { return static_cast<Sint64>(buffer_of(rw).bytes.size()); }
Sint64 buffer_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  Buffer& b = buffer_of(rw);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(b.pos)
                                              : static_cast<Sint64>(b.bytes.size());
  // SDL_SetError returns -1, which is also how a seek reports failure.
  if (base + offset < 0) return SDL_SetError("seek before the start");
  b.pos = static_cast<size_t>(base + offset);
  return static_cast<Sint64>(b.pos);
}
// The stream is write-only, so a read reports zero objects.
size_t buffer_read(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t buffer_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  Buffer& b = buffer_of(rw);
  const size_t n = size * count;
  // Grows only when the write passes the end, zero-filling any gap left by a seek. With 10 bytes
  // held, writing 3 at position 4 keeps the size at 10 and moves the position to 7.
  if (b.bytes.size() < b.pos + n) b.bytes.resize(b.pos + n);
  std::memcpy(b.bytes.data() + b.pos, data, n);
  b.pos += n;
  // SDL expects the number of objects written, not bytes.
  return count;
}
int buffer_close(SDL_RWops* rw) {
  // Frees only the stream; the Buffer belongs to save_png, which still reads it after the close.
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

void Image::flip_vertical() {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> tmp(row);
  // Swaps rows from both ends inward: with height 5, 0 and 4, then 1 and 3, while row 2 stays.
  // Needs pixels to hold height full rows.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* a = &pixels[static_cast<std::size_t>(top) * row];
    std::uint8_t* b = &pixels[static_cast<std::size_t>(bottom) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

void Image::make_upright() {
  if (!bottom_up) return;
  flip_vertical();
  bottom_up = false;
}

bool save_png(const Image& source, const std::filesystem::path& path, bool durable) {
  // Checked before flipping and encoding, which read through raw pointers by width and height. A
  // 1920 by 1080 frame needs 8,294,400 bytes.
  if (source.empty() || source.pixels.size() < static_cast<std::size_t>(source.width) * source.height * 4) {
    log::error("screenshot: nothing to write to " + path.string());
    return false;
  }
  Image image = source;
  image.make_upright();
  SDL_Surface* surface = nullptr;
  // Declared outside the branch because the surface borrows this memory rather than copying it;
  // the pixels must outlive the surface.
  std::vector<std::uint8_t> rgb;
  if (image.has_alpha) {
    surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                 image.width * 4, SDL_PIXELFORMAT_RGBA32);
  } else {
    // An opaque frame is written without an alpha channel: smaller, and viewers show it as is.
    rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    for (std::size_t i = 0, n = static_cast<std::size_t>(image.width) * image.height; i < n; ++i)
      std::memcpy(&rgb[i * 3], &image.pixels[i * 4], 3);
    surface = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), image.width, image.height, 24, image.width * 3,
                                                 SDL_PIXELFORMAT_RGB24);
  }
  if (!surface) {
    log::error(std::string("screenshot: cannot prepare the image: ") + SDL_GetError());
    return false;
  }
  Buffer png;
  SDL_RWops* rw = SDL_AllocRW();
  // Stays -1 when no stream could be allocated, so that case takes the encoding error path below.
  int rc = -1;
  if (rw) {
    rw->size = buffer_size;
    rw->seek = buffer_seek;
    rw->read = buffer_read;
    rw->write = buffer_write;
    rw->close = buffer_close;
    rw->hidden.unknown.data1 = &png;
    // The final 1 makes SDL_image close the stream, which runs buffer_close, so it must not be
    // freed again here.
    rc = IMG_SavePNG_RW(surface, rw, 1);
  }
  SDL_FreeSurface(surface);
  if (rc != 0 || png.bytes.empty()) {
    log::error("screenshot: cannot encode " + path.string() + ": " + IMG_GetError());
    return false;
  }
  // A screenshot never replaces anything but a file: writing "over" /dev/full or a link would
  // replace the device or the link itself.
  const files::WriteResult written =
      files::write_atomically(path, png.bytes, files::InTheWay::Refuse, durable);
  if (!written.ok) {
    log::error("screenshot: cannot write " + path.string() + ": " + written.why);
    return false;
  }
  // A picture already shown from this path is read again.
  file_revisions::bump(path.string());
  return true;
}

std::optional<Image> load_image(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Taken from the loaded surface, since the converted one has an alpha channel whatever the file
  // held.
  const bool alpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  image.has_alpha = alpha;
  SDL_LockSurface(rgba);
  // Copied row by row because the surface's pitch may exceed width * 4, while Image rows have no
  // padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.pixel(0, y), static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace fw

// PixelMemory: where SDL keeps large blocks (the pixels of textures, surfaces and the stretched
// copies). A block of a few megabytes is mapped on its own, aligned to 2 MiB and marked for huge
// pages, so the first touch of its pixels (SDL fills a new surface with zeros) faults a 2 MiB
// page at a time instead of 4 KiB: filling the images of a screen costs a tenth of what it did.
// When it is freed the block goes straight back to the system. Where huge pages are not to be
// had, the blocks are plain mappings, as the C library would have made them. Smaller blocks are
// the C library's own, but for those of the start-up region below.
#pragma once

#include <cstddef>

namespace fw {

namespace pixel_memory {

// Blocks of this size or more are mapped on their own (one huge page).
inline constexpr std::size_t kLargeBlock = std::size_t{2} << 20;
// While the program starts, blocks of this size or more come from the start-up region.
inline constexpr std::size_t kStartUpBlock = std::size_t{64} << 10;

// Makes SDL allocate through these functions. Call it first thing, before any other SDL call;
// blocks SDL had from the C library before are still freed there, so a later call is safe too.
void install_for_sdl();

// The start-up region: `bytes` mapped now, for huge pages, from which the blocks of the first
// frame's images and copies are carved one after another, so that the many of them smaller
// than a huge page are faulted with the others 2 MiB at a time as SDL fills them, not 4 KiB at
// a time. Until `end_start_up`, which gives back what was not carved (each carved block goes
// when it is freed). Once per run.
void reserve_for_start_up(std::size_t bytes);
void end_start_up();

// The four functions SDL is given, usable directly (for pixel buffers of our own).
void* allocate(std::size_t bytes);
void* allocate_zeroed(std::size_t count, std::size_t size);
void* reallocate(void* block, std::size_t bytes);
void release(void* block);

// A block of at least `bytes` for pixels another thread is about to have SDL allocate: mapped
// and faulted in on the calling thread (a worker), so that the thread asking for it later
// pays for no page faults when it fills it. Null when the system has no room. Give it to
// `Offer`, which frees it if it is not taken.
void* prepare(std::size_t bytes);

// While it lives, the first allocation on this thread of at least `at_least` bytes that fits in
// `block` (from `prepare`) is given `block` instead of new memory; that allocation owns it
// then, and frees it as any other. Untaken, the block is freed when the offer ends. Offers do
// not nest.
class Offer {
 public:
  Offer(void* block, std::size_t at_least);
  ~Offer();
  Offer(const Offer&) = delete;
  Offer& operator=(const Offer&) = delete;
  bool taken() const;

 private:
  void* block_;
};

// Large blocks held now, and their bytes.
std::size_t large_blocks();
std::size_t large_bytes();

}  // namespace pixel_memory

}  // namespace fw

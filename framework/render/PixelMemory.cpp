#include "framework/render/PixelMemory.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace fw::pixel_memory {

namespace {

constexpr std::size_t kAlign = std::size_t{2} << 20;  // a huge page
constexpr std::size_t kPage = 4096;

// The large blocks, by their start, and the start-up region. Made once and never destroyed:
// SDL may free a block while the program's statics are being torn down.
struct Registry {
  std::mutex lock;
  std::unordered_map<std::uintptr_t, std::size_t> blocks;  // start -> mapped length
  std::size_t bytes = 0;
  // The start-up region: blocks are carved from `next` on while `open`.
  std::atomic<std::uintptr_t> region_begin{0}, region_end{0};
  std::uintptr_t next = 0;
  bool open = false;
};

Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

std::size_t round_up(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// A mapping of `bytes` (rounded up to pages) starting on a huge-page boundary; null when the
// system has no room.
void* map_aligned(std::size_t bytes, std::size_t& length) {
  length = round_up(bytes, kPage);
  const std::size_t reserve = length + kAlign;
  void* raw = mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = round_up(start, kAlign);
  // What lies before and after the aligned block goes back at once.
  if (aligned > start) munmap(raw, aligned - start);
  if (const std::size_t tail = start + reserve - (aligned + length); tail > 0)
    munmap(reinterpret_cast<void*>(aligned + length), tail);
  void* block = reinterpret_cast<void*>(aligned);
  // Only advice: where huge pages are off this is a plain mapping.
  madvise(block, length, MADV_HUGEPAGE);
  return block;
}

// Whether `at` may be the start of one of the large blocks: they start on a huge-page boundary
// (the C library's blocks almost never do) or inside the start-up region.
bool may_be_large(std::uintptr_t at) {
  if ((at & (kAlign - 1)) == 0) return true;
  const Registry& r = registry();
  return at >= r.region_begin.load(std::memory_order_relaxed) &&
         at < r.region_end.load(std::memory_order_relaxed);
}

// The mapped length of `block` when it is one of the large blocks, else 0.
std::size_t large_length(const void* block) {
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  if (!block || !may_be_large(at)) return 0;
  Registry& r = registry();
  std::lock_guard<std::mutex> hold(r.lock);
  const auto it = r.blocks.find(at);
  return it == r.blocks.end() ? 0 : it->second;
}

// A block carved from the start-up region; null when it is closed or full.
void* carve(std::size_t bytes) {
  Registry& r = registry();
  std::lock_guard<std::mutex> hold(r.lock);
  const std::size_t length = round_up(bytes, kPage);
  if (!r.open || r.region_end.load(std::memory_order_relaxed) - r.next < length) return nullptr;
  const std::uintptr_t at = r.next;
  r.next += length;
  r.blocks.emplace(at, length);
  r.bytes += length;
  return reinterpret_cast<void*>(at);
}

// The block offered to this thread's next allocation of [at_least, length] bytes, if any.
struct Offered {
  void* block = nullptr;
  std::size_t at_least = 0;
  std::size_t length = 0;
};
thread_local Offered t_offered;

void* take_offered(std::size_t bytes) {
  Offered& o = t_offered;
  if (!o.block || bytes < o.at_least || bytes > o.length) return nullptr;
  void* block = o.block;
  o.block = nullptr;
  return block;
}

void* allocate_large(std::size_t bytes) {
  if (void* carved = carve(bytes)) return carved;
  std::size_t length = 0;
  void* block = map_aligned(bytes, length);
  if (!block) return std::malloc(bytes);
  Registry& r = registry();
  std::lock_guard<std::mutex> hold(r.lock);
  r.blocks.emplace(reinterpret_cast<std::uintptr_t>(block), length);
  r.bytes += length;
  return block;
}

}  // namespace

void* allocate(std::size_t bytes) {
  if (void* offered = take_offered(bytes)) return offered;
  if (bytes >= kLargeBlock) return allocate_large(bytes);
  if (bytes >= kStartUpBlock)
    if (void* carved = carve(bytes)) return carved;
  return std::malloc(bytes);
}

void* allocate_zeroed(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  const std::size_t bytes = count * size;
  // An offered block holds zeros: its pages were faulted in, not written.
  if (void* offered = take_offered(bytes)) return offered;
  // A new mapping is all zeros already, and so is a block of the start-up region (its pages
  // are zeros until written, and no block is carved twice).
  if (bytes >= kLargeBlock) return allocate_large(bytes);
  if (bytes >= kStartUpBlock)
    if (void* carved = carve(bytes)) return carved;
  return std::calloc(count, size);
}

void release(void* block) {
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  if (!block) return;
  if (may_be_large(at)) {
    Registry& r = registry();
    std::unique_lock<std::mutex> hold(r.lock);
    if (const auto it = r.blocks.find(at); it != r.blocks.end()) {
      const std::size_t length = it->second;
      r.bytes -= length;
      r.blocks.erase(it);
      hold.unlock();
      munmap(block, length);
      return;
    }
  }
  std::free(block);
}

void* reallocate(void* block, std::size_t bytes) {
  if (!block) return allocate(bytes);
  const std::size_t length = large_length(block);
  if (length == 0) return std::realloc(block, bytes);
  if (bytes == 0) {
    release(block);
    return nullptr;
  }
  if (bytes <= length) return block;
  // A block grown in small steps (a buffer appended to) moves a few times, not at every step:
  // the new one is half as large again as the old at least. Where there is no room for that,
  // just what was asked.
  void* moved = allocate(std::max(bytes, length + length / 2));
  if (!moved) moved = allocate(bytes);
  if (!moved) return nullptr;  // the old block stays, as realloc leaves it
  std::memcpy(moved, block, length);
  release(block);
  return moved;
}

void* prepare(std::size_t bytes) {
  std::size_t length = 0;
  void* block = map_aligned(bytes, length);
  if (!block) return nullptr;
  // One write per page faults it in; a zero leaves the page as the mapping gave it.
  auto* bytes_at = static_cast<volatile unsigned char*>(block);
  for (std::size_t at = 0; at < length; at += kPage) bytes_at[at] = 0;
  Registry& r = registry();
  std::lock_guard<std::mutex> hold(r.lock);
  r.blocks.emplace(reinterpret_cast<std::uintptr_t>(block), length);
  r.bytes += length;
  return block;
}

Offer::Offer(void* block, std::size_t at_least) : block_(block) {
  if (!block) return;
  t_offered = Offered{block, at_least, large_length(block)};
}

Offer::~Offer() {
  if (!block_) return;
  if (t_offered.block == block_) {
    t_offered = Offered{};
    release(block_);
  }
}

bool Offer::taken() const { return block_ && t_offered.block != block_; }

void install_for_sdl() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_SetMemoryFunctions([](std::size_t n) { return allocate(n); },
                           [](std::size_t n, std::size_t size) { return allocate_zeroed(n, size); },
                           [](void* p, std::size_t n) { return reallocate(p, n); },
                           [](void* p) { release(p); });
  });
}

void reserve_for_start_up(std::size_t bytes) {
  Registry& r = registry();
  std::lock_guard<std::mutex> hold(r.lock);
  if (r.region_begin.load() != 0 || bytes == 0) return;
  std::size_t length = 0;
  void* region = map_aligned(round_up(bytes, kAlign), length);
  if (!region) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(region);
  r.next = begin;
  r.region_begin.store(begin);
  r.region_end.store(begin + length);
  r.open = true;
}

void end_start_up() {
  Registry& r = registry();
  std::lock_guard<std::mutex> hold(r.lock);
  if (!r.open) return;
  r.open = false;
  // What was not carved goes back; the carved blocks go as they are freed.
  const std::uintptr_t end = r.region_end.load();
  if (r.next < end) munmap(reinterpret_cast<void*>(r.next), end - r.next);
}

std::size_t large_blocks() {
  Registry& r = registry();
  std::lock_guard<std::mutex> hold(r.lock);
  return r.blocks.size();
}

std::size_t large_bytes() {
  Registry& r = registry();
  std::lock_guard<std::mutex> hold(r.lock);
  return r.bytes;
}

}  // namespace fw::pixel_memory

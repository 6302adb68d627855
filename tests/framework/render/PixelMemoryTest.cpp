// SDL's memory through PixelMemory: large blocks mapped on their own, aligned for huge pages and
// given back when freed; everything else, and what the C library handed out before, still the C
// library's.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "framework/render/PixelMemory.h"

namespace {

namespace pm = fw::pixel_memory;

bool aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % pm::kLargeBlock == 0; }

TEST(PixelMemory, LargeBlocksAreMappedAlignedAndGivenBack) {
  pm::install_for_sdl();
  const std::size_t before = pm::large_blocks();
  struct Case {
    const char* what;
    std::size_t bytes;
    bool large;
  };
  const Case cases[] = {
      {"a small block", 100, false},
      {"just under a huge page", pm::kLargeBlock - 1, false},
      {"a huge page", pm::kLargeBlock, true},
      {"a full-screen image, as SDL asks for it", 1920 * 1080 * 4 + 72, true},
  };
  for (const Case& c : cases) {
    auto* p = static_cast<unsigned char*>(SDL_malloc(c.bytes));
    ASSERT_NE(p, nullptr) << c.what;
    EXPECT_EQ(pm::large_blocks(), before + (c.large ? 1 : 0)) << c.what;
    if (c.large) {
      EXPECT_TRUE(aligned(p)) << c.what;
      EXPECT_GE(pm::large_bytes(), c.bytes) << c.what;
    }
    std::memset(p, 0xA5, c.bytes);  // every byte asked for is there
    EXPECT_EQ(p[c.bytes - 1], 0xA5) << c.what;
    SDL_free(p);
    EXPECT_EQ(pm::large_blocks(), before) << c.what << ": given back";
  }

  // A surface the size of the screen, as a texture of the software renderer holds its pixels.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pm::large_blocks(), before + 1);
  const auto* row = static_cast<const std::uint32_t*>(s->pixels) + 1079 * (s->pitch / 4);
  EXPECT_EQ(row[1919], 0u);
  SDL_FreeSurface(s);
  EXPECT_EQ(pm::large_blocks(), before);
}

TEST(PixelMemory, ZeroedGrownAndForeignBlocksBehaveAsTheCLibrarysDo) {
  pm::install_for_sdl();
  const std::size_t before = pm::large_blocks();

  // Zeroed, large or small; a count that overflows is refused.
  for (const std::size_t n : {std::size_t{64}, pm::kLargeBlock + 5}) {
    auto* z = static_cast<unsigned char*>(SDL_calloc(n, 1));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z[0], 0);
    EXPECT_EQ(z[n - 1], 0);
    SDL_free(z);
  }
  EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);

  // A large block grown keeps what it holds; shrunk, it stays where it is; to nothing, it goes.
  auto* p = static_cast<unsigned char*>(SDL_malloc(pm::kLargeBlock));
  ASSERT_NE(p, nullptr);
  for (std::size_t i = 0; i < pm::kLargeBlock; i += 4096) p[i] = static_cast<unsigned char>(i / 4096);
  p[pm::kLargeBlock - 1] = 0x5A;
  auto* grown = static_cast<unsigned char*>(SDL_realloc(p, 3 * pm::kLargeBlock));
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(aligned(grown));
  for (std::size_t i = 0; i < pm::kLargeBlock; i += 4096)
    ASSERT_EQ(grown[i], static_cast<unsigned char>(i / 4096)) << "at " << i;
  EXPECT_EQ(grown[pm::kLargeBlock - 1], 0x5A);
  EXPECT_EQ(pm::large_blocks(), before + 1);
  EXPECT_EQ(SDL_realloc(grown, 100), grown);
  EXPECT_EQ(SDL_realloc(grown, 0), nullptr);
  EXPECT_EQ(pm::large_blocks(), before);

  // Grown a page at a time from one huge page to twelve, as a buffer appended to is, a block
  // moves a few times, not at every step, and keeps every page written on the way.
  const std::size_t step = 4096, last = 12 * pm::kLargeBlock;
  auto* at = static_cast<unsigned char*>(SDL_malloc(pm::kLargeBlock));
  ASSERT_NE(at, nullptr);
  for (std::size_t i = 0; i < pm::kLargeBlock; i += step) at[i] = static_cast<unsigned char>(i / step);
  int moves = 0;
  for (std::size_t n = pm::kLargeBlock + step; n <= last; n += step) {
    auto* next = static_cast<unsigned char*>(SDL_realloc(at, n));
    ASSERT_NE(next, nullptr) << n;
    if (next != at) ++moves;
    at = next;
    at[n - step] = static_cast<unsigned char>((n - step) / step);
  }
  EXPECT_LE(moves, 8) << "growing by half at least, 2 MiB reaches 24 MiB in 7 moves";
  EXPECT_TRUE(aligned(at));
  for (std::size_t i = 0; i < last; i += step)
    ASSERT_EQ(at[i], static_cast<unsigned char>(i / step)) << "at " << i;
  EXPECT_EQ(pm::large_blocks(), before + 1);
  SDL_free(at);
  EXPECT_EQ(pm::large_blocks(), before);

  // A small block grown past the threshold stays the C library's, content and all.
  auto* small = static_cast<unsigned char*>(SDL_malloc(16));
  ASSERT_NE(small, nullptr);
  std::memcpy(small, "fifteen letters", 16);
  small = static_cast<unsigned char*>(SDL_realloc(small, pm::kLargeBlock + 1));
  ASSERT_NE(small, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(small), "fifteen letters");
  SDL_free(small);

  // What the C library handed out before SDL was pointed here is freed there.
  void* foreign = std::malloc(3 * pm::kLargeBlock);
  ASSERT_NE(foreign, nullptr);
  SDL_free(foreign);
  pm::release(nullptr);
  EXPECT_EQ(pm::large_blocks(), before);
}

}  // namespace

namespace {

TEST(PixelMemory, TheStartUpRegionHandsOutItsBlocksInTurnUntilItEnds) {
  pm::install_for_sdl();
  const std::size_t before = pm::large_blocks();
  pm::reserve_for_start_up(4 * pm::kLargeBlock);
  // Blocks from the smallest it takes to a large one, one after another in the region; a
  // smaller one is the C library's.
  auto* a = static_cast<unsigned char*>(SDL_malloc(pm::kStartUpBlock));
  auto* b = static_cast<unsigned char*>(SDL_calloc(3, 100000));
  auto* c = static_cast<unsigned char*>(SDL_malloc(pm::kLargeBlock + 10));
  auto* small = static_cast<unsigned char*>(SDL_malloc(pm::kStartUpBlock - 1));
  ASSERT_TRUE(a && b && c && small);
  EXPECT_EQ(b, a + pm::kStartUpBlock);
  EXPECT_EQ(c, b + 303104) << "300000 bytes, rounded up to pages";
  EXPECT_EQ(pm::large_blocks(), before + 3);
  EXPECT_EQ(b[299999], 0) << "zeroed";
  std::memset(a, 1, pm::kStartUpBlock);
  std::memset(c, 2, pm::kLargeBlock + 10);
  EXPECT_EQ(b[0], 0) << "a block does not run into the next";
  // Grown, a block of the region moves out with what it holds.
  auto* grown = static_cast<unsigned char*>(SDL_realloc(a, 3 * pm::kLargeBlock));
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown[pm::kStartUpBlock - 1], 1);
  // What is left when the start-up ends is given back; blocks come from elsewhere then.
  pm::end_start_up();
  auto* later = static_cast<unsigned char*>(SDL_malloc(pm::kStartUpBlock));
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(later < b || later >= c + pm::kLargeBlock + 10) << "not carved after the end";
  EXPECT_EQ(c[pm::kLargeBlock + 9], 2) << "a carved block outlives the end";
  for (void* p : {static_cast<void*>(grown), static_cast<void*>(b), static_cast<void*>(c),
                  static_cast<void*>(small), static_cast<void*>(later)})
    SDL_free(p);
  EXPECT_EQ(pm::large_blocks(), before);
}

}  // namespace

namespace {

TEST(PixelMemory, ABlockPreparedOnAWorkerIsTakenByTheSurfaceItWasMadeFor) {
  pm::install_for_sdl();
  const std::size_t before = pm::large_blocks();
  const std::size_t pixels = 640 * 770 * 4;  // under a huge page: the C library's otherwise
  void* block = nullptr;
  std::thread([&] { block = pm::prepare(pixels + 256); }).join();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(pm::large_blocks(), before + 1);

  SDL_Surface* s = nullptr;
  {
    pm::Offer offer(block, pixels);
    // Smaller allocations made on the way (the surface's own record) pass it by.
    void* small = SDL_malloc(64);
    EXPECT_NE(small, block);
    SDL_free(small);
    EXPECT_FALSE(offer.taken());
    s = SDL_CreateRGBSurfaceWithFormat(0, 640, 770, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(offer.taken());
  }
  const auto at = reinterpret_cast<std::uintptr_t>(s->pixels) - reinterpret_cast<std::uintptr_t>(block);
  EXPECT_LT(at, 256u) << "the surface's pixels lie in the prepared block";
  EXPECT_EQ(static_cast<const std::uint32_t*>(s->pixels)[640 * 770 - 1], 0u);
  EXPECT_EQ(pm::large_blocks(), before + 1);
  SDL_FreeSurface(s);
  EXPECT_EQ(pm::large_blocks(), before) << "freed with the surface";

  // An offer nobody takes (a texture that failed, another size) frees its block when it ends;
  // a block larger than asked is not handed to a smaller request.
  {
    pm::Offer offer(pm::prepare(pixels + 256), pixels);
    void* other = SDL_malloc(pixels / 2);
    EXPECT_FALSE(offer.taken());
    SDL_free(other);
    void* too_large = SDL_malloc(2 * pixels);
    EXPECT_FALSE(offer.taken());
    SDL_free(too_large);
  }
  EXPECT_EQ(pm::large_blocks(), before);
  pm::Offer nothing(nullptr, pixels);
  EXPECT_FALSE(nothing.taken());
}

}  // namespace

#include "framework/core/Rng.h"

#include <atomic>
#include <chrono>

namespace fw {
namespace {

constexpr uint64_t PCG_MULT = 6364136223846793005ULL;

// Spreads nearby seeds (clock ticks, counters) over the whole state space.
uint64_t splitmix64(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

struct SeedState {
  std::atomic<bool> fixed{false};
  std::atomic<uint64_t> base{0};
  std::atomic<uint64_t> counter{0};
};

SeedState& seeds() {
  static SeedState s;
  return s;
}

uint64_t next_reseed() {
  SeedState& s = seeds();
  const uint64_t n = s.counter.fetch_add(1);
  if (s.fixed.load()) return splitmix64(s.base.load() + n);
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // The counter keeps two re-seeds within one clock tick apart.
  return splitmix64(static_cast<uint64_t>(now) ^ splitmix64(n));
}

}  // namespace

Rng::Rng() { randomize(); }

// The global generator is made on first use, which may fall inside a test with fixed seeds;
// its first seed does not count as a re-seed, so every test sees the same counter values.
Rng::Rng(NoReseed) {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  seed(splitmix64(static_cast<uint64_t>(now)));
}

Rng& Rng::global() {
  static Rng g{NoReseed{}};
  return g;
}

void Rng::seed(uint64_t seed) {
  seed_ = seed;
  // PCG32 seeding: the stream comes from the seed too, so generators differ in both.
  inc_ = (splitmix64(seed ^ 0xDA3E39CB94B95BDBULL) << 1) | 1u;
  state_ = 0;
  randi();
  state_ += splitmix64(seed);
  randi();
}

void Rng::randomize() { seed(next_reseed()); }

uint32_t Rng::randi() {
  const uint64_t old = state_;
  state_ = old * PCG_MULT + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

double Rng::randf() { return static_cast<double>(next64() >> 11) * 0x1.0p-53; }

double Rng::randf_range(double a, double b) { return a + (b - a) * randf(); }

int64_t Rng::randi_range(int64_t a, int64_t b) {
  if (a > b) std::swap(a, b);
  const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);  // count - 1
  if (span == UINT64_MAX) return static_cast<int64_t>(next64());
  const uint64_t count = span + 1;
  // Rejection sampling keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % count;
  uint64_t r;
  do {
    r = next64();
  } while (r >= limit);
  return static_cast<int64_t>(static_cast<uint64_t>(a) + r % count);
}

void Rng::fix_seeds(std::optional<uint64_t> base) {
  SeedState& s = seeds();
  s.base.store(base.value_or(0));
  s.counter.store(0);
  s.fixed.store(base.has_value());
}

std::optional<uint64_t> Rng::fixed_seed() {
  const SeedState& s = seeds();
  if (!s.fixed.load()) return std::nullopt;
  return s.base.load();
}

}  // namespace fw

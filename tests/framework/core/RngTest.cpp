/*
 * Checks the random generator by drawing long runs from it and testing ranges, spread, bit
 * coverage and reproducibility. Most tests use a literal seed, so their statistical limits give
 * the same result on each run. The seed-fixing test instead works on state shared by the whole
 * process: a scope guard fixes the base seed, generators are seeded in a set order, and the
 * guard's end returns seeding to the clock.
 */
#include "framework/core/Rng.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using fw::Rng;

namespace {

// Restores clock seeding after a test that fixed the seeds.
struct FixedSeeds {
  explicit FixedSeeds(uint64_t base) { Rng::fix_seeds(base); }
  ~FixedSeeds() { Rng::fix_seeds(std::nullopt); }
};

TEST(Rng, SameSeedSameSequenceDifferentSeedDifferent) {
  Rng a(42), b(42), c(43);
  // Two seeds may agree on a single draw by chance, so one difference in 100 draws is enough.
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint32_t x = a.randi();
    EXPECT_EQ(x, b.randi());
    differs |= x != c.randi();
  }
  EXPECT_TRUE(differs);
}

TEST(Rng, WholePartOfARealRangeGivesEachCountAboutEqually) {
  // Counts and shares are drawn as the whole part of randf_range(2, 5): 2, 3 and 4.
  Rng rng(7);
  std::map<int, int> seen;
  const int n = 30000;
  for (int i = 0; i < n; ++i) {
    const double r = rng.randf_range(2, 5);
    ASSERT_GE(r, 2.0);
    ASSERT_LE(r, 5.0);
    seen[static_cast<int>(std::floor(r))]++;
  }
  ASSERT_EQ(seen.size(), 3u) << "only 2, 3 and 4 may come out";
  for (int k : {2, 3, 4}) {
    // A third of 30000 is 10000, so each count must lie between 9400 and 10600. A draw of exactly
    // 5.0 would pass the range check but add a fourth key and fail the size check.
    EXPECT_GT(seen[k], n / 3 - 600) << k;
    EXPECT_LT(seen[k], n / 3 + 600) << k;
  }
}

TEST(Rng, RandfStaysInTheUnitInterval) {
  Rng rng(1);
  double lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const double r = rng.randf();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  EXPECT_LT(lo, 0.01);
  EXPECT_GT(hi, 0.99);
}

TEST(Rng, RandiRangeIsInclusiveInEitherOrder) {
  struct Case {
    int64_t a, b, lo, hi;
  };
  const Case cases[] = {{2, 5, 2, 5}, {5, 2, 2, 5}, {-3, 3, -3, 3}, {7, 7, 7, 7}, {1, 0, 0, 1}};
  for (const Case& c : cases) {
    Rng rng(99);
    std::map<int64_t, int> seen;
    for (int i = 0; i < 4000; ++i) {
      const int64_t r = rng.randi_range(c.a, c.b);
      ASSERT_GE(r, c.lo) << c.a << ".." << c.b;
      ASSERT_LE(r, c.hi) << c.a << ".." << c.b;
      seen[r]++;
    }
    // With 4000 draws every value of these small ranges should turn up: -3..3 needs 3 - (-3) + 1 =
    // 7 keys, and 7..7 just one.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1)) << c.a << ".." << c.b;
  }
  // The extremes of the integer range neither overflow nor get stuck.
  Rng rng(5);
  // The full range holds 2^64 values, a count that wraps to 0 in 64 bits. Any result is valid, so
  // the call only has to return.
  const int64_t big = rng.randi_range(INT64_MIN, INT64_MAX);
  const int64_t top = rng.randi_range(INT64_MAX - 1, INT64_MAX);
  EXPECT_GE(top, INT64_MAX - 1);
  (void)big;
}

TEST(Rng, RandiCoversHighAndLowBits) {
  Rng rng(3);
  // A bit stuck at 0 would stay clear in the OR, and a bit stuck at 1 would survive in the AND.
  uint32_t ored = 0, anded = ~0u;
  for (int i = 0; i < 1000; ++i) {
    const uint32_t r = rng.randi();
    ored |= r;
    anded &= r;
  }
  EXPECT_EQ(ored, ~0u);
  EXPECT_EQ(anded, 0u);
}

std::vector<uint32_t> draw(Rng& rng, int n) {
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(rng.randi());
  return out;
}

TEST(Rng, FixedSeedsMakeClockReseedsReproducible) {
  std::vector<uint32_t> first_global, first_a, first_b;
  {
    FixedSeeds fixed(1234);
    Rng::global().randomize();
    first_global = draw(Rng::global(), 8);
    // The order of seeding matters: global first, then a, then b. The second block repeats it
    // exactly, because the same base gives successive seedings different sequences.
    Rng a;  // a new object seeds like randomize()
    Rng b;
    b.randomize();
    first_a = draw(a, 8);
    first_b = draw(b, 8);
    EXPECT_NE(first_a, first_b) << "two generators randomized in a row must differ";
    EXPECT_NE(first_global, first_a);
  }
  {
    FixedSeeds fixed(1234);  // same base: the same run again
    Rng::global().randomize();
    EXPECT_EQ(draw(Rng::global(), 8), first_global);
    Rng a;
    Rng b;
    b.randomize();
    EXPECT_EQ(draw(a, 8), first_a);
    EXPECT_EQ(draw(b, 8), first_b);
  }
  {
    FixedSeeds fixed(999);  // another base: another run
    Rng::global().randomize();
    EXPECT_NE(draw(Rng::global(), 8), first_global);
  }
  EXPECT_FALSE(Rng::fixed_seed().has_value());
  Rng c, d;  // back on the clock
  EXPECT_NE(draw(c, 4), draw(d, 4));
}

}  // namespace

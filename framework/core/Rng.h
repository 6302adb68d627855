// Pseudo-random generator (PCG32): the game's global generator and independent objects.
// fix_seeds() makes every clock re-seed deterministic, so tests can replay screens that call
// randomize() when they start.
#pragma once

#include <cstdint>
#include <optional>

namespace fw {

class Rng {
 public:
  // Seeded as randomize() seeds: from the clock, or from the fixed seeds while they are set.
  Rng();
  explicit Rng(uint64_t seed) { this->seed(seed); }

  // The generator that scripts share.
  static Rng& global();

  void seed(uint64_t seed);
  uint64_t get_seed() const { return seed_; }
  // Re-seeds from the clock, or, while fix_seeds() is set, from the fixed base seed and a
  // counter of re-seeds, so two generators randomized in a row still differ.
  void randomize();

  uint32_t randi();                           // uniform over 0 .. 2^32-1
  double randf();                             // uniform in [0, 1)
  double randf_range(double a, double b);     // a + (b - a) * randf()
  int64_t randi_range(int64_t a, int64_t b);  // uniform in [min(a,b), max(a,b)], inclusive

  // While set, randomize() everywhere seeds from `base` (the re-seed counter restarts at 0);
  // nullopt returns to clock seeding.
  static void fix_seeds(std::optional<uint64_t> base);
  static std::optional<uint64_t> fixed_seed();

 private:
  struct NoReseed {};
  explicit Rng(NoReseed);

  uint64_t next64() { return (static_cast<uint64_t>(randi()) << 32) | randi(); }

  uint64_t state_ = 0;
  uint64_t inc_ = 1;
  uint64_t seed_ = 0;
};

}  // namespace fw

/*
 * The seed is fixed before the global generator is re-seeded, so that re-seed uses it.
 */
#include "game/demos/DemoSeeds.h"

#include "framework/core/Rng.h"

namespace game {

void demo_seeds(std::uint64_t seed) { fw::Rng::fix_seeds(seed); }

void demo_seeds_now(std::uint64_t seed) {
  demo_seeds(seed);
  fw::Rng::global().randomize();
}

}  // namespace game

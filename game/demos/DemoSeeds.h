// The seeds of the screenshot demos: every random draw of a demo (orders, reactions, soups)
// made the same way each time, so the pictures made from it can be remade as they were.
#pragma once

#include <cstdint>

namespace game {

// The seed the screenshot demos share.
inline constexpr std::uint64_t kDemoSeed = 20240611;

// Every re-seed of the game's generators fixed to `seed` from now on, for the rest of the run.
// demo_seeds_now re-seeds the global generator from it at once as well.
void demo_seeds(std::uint64_t seed = kDemoSeed);
void demo_seeds_now(std::uint64_t seed = kDemoSeed);

}  // namespace game

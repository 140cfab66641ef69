/*
 * Wraps arc4random, or a Mersenne Twister whose state travels inside the source.
 */
#include "engine/services/random.h"

#include <cstdlib>
#include <random>

namespace engine {

RandomSource system_random() { return arc4random; }

RandomSource seeded_random(std::uint32_t seed) { return std::mt19937(seed); }

}  // namespace engine

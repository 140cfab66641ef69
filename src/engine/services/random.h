#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Gives 32 random bits a call.
using RandomSource = std::function<std::uint32_t()>;

/// Different on every run.
RandomSource system_random();
/// The same numbers for the same seed, on any machine.
RandomSource seeded_random(std::uint32_t seed);

}  // namespace engine

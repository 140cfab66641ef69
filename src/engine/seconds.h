#pragma once

#include <chrono>
#include <limits>

namespace engine {

using namespace std::chrono_literals;

/// Every time in the engine. Write it as a literal: `0.5s`.
using Seconds = std::chrono::duration<double>;

/// The length of what never ends.
inline constexpr Seconds kEndless{std::numeric_limits<double>::infinity()};

}  // namespace engine

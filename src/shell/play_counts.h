#pragma once

#include <array>

#include "app/shared_state.h"

// How often each level has been started: kept in the store, mirrored in LevelValue.
namespace quillobar {

void raisePlayCount(int level);
void loadPlayCounts();

/// The levels by LevelValue as it stands, ties in their own order.
std::array<int, MaxLevel> least_played_first();

}  // namespace quillobar

#pragma once

#include <array>

#include "app/shared_state.h"

// How often each level has been started: kept in the store, mirrored in LevelValue.
namespace quillobar {

/// Counts one more start of the level. A count at the top of the int range stays there.
void raisePlayCount(int level);
/// Reads every level's count into LevelValue.
void loadPlayCounts();

/// The levels by LevelValue as it stands, ties in their own order.
std::array<int, MaxLevel> least_played_first();

}  // namespace quillobar

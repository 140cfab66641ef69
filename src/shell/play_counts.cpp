/*
 * Keeps one start count per level in the store, with a copy in LevelValue that the sorting reads.
 */
#include "shell/play_counts.h"

#include <limits>
#include <numeric>

#include "app/stagecraft.h"

namespace quillobar {
namespace {
std::string key_of(int level) { return numbered("LevelPlay%d", level); }
}  // namespace

void raisePlayCount(int level) {
  // Counts on from the store, not from LevelValue, so the result is right even before
  // loadPlayCounts has run.
  int count = store().get_int(key_of(level));
  if (count < std::numeric_limits<int>::max()) ++count;
  store().set_int(key_of(level), count);
  LevelValue.at(level) = count;
}

void loadPlayCounts() {
  for (int level = 1; level <= MaxLevel; ++level) {
    LevelValue[level] = store().get_int(key_of(level));
  }
}

std::array<int, MaxLevel> least_played_first() {
  std::array<int, MaxLevel> levels{};
  std::iota(levels.begin(), levels.end(), 1);
  // With counts 2, 0, 1 for the first three levels, they come out as 2, 3, 1.
  std::ranges::stable_sort(levels, {}, [](int level) { return LevelValue[level]; });
  return levels;
}

}  // namespace quillobar

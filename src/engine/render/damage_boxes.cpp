/*
 * Reduces boxes of changed pixels to fewer ones, in two ways. join_overlapping() merges pairs in
 * place, as long as the box around both has no more pixels than the two have apart. gather() marks
 * the cells of a coarse grid, rebuilds boxes from the runs of marked cells and then merges the
 * cheapest pairs, covering more pixels in return for a limit on the number of boxes.
 */
#include "engine/render/damage_boxes.h"

#include <cassert>
#include <cstdint>
#include <limits>
#include <numeric>

namespace engine {

long total_area(std::span<const Pixels> boxes) {
  return std::accumulate(boxes.begin(), boxes.end(), 0L,
                         [](long sum, const Pixels& box) { return sum + box.area(); });
}

void join_overlapping(std::vector<Pixels>& boxes) {
  // Only boxes that overlap or touch can be joined so, and those that do across must also do along.
  for (bool joined = true; joined;) {
    // A joined box may now fit one that was passed over before, so passes repeat until one joins
    // nothing. Each join removes a box, so this ends.
    joined = false;
    std::ranges::sort(boxes, {}, &Pixels::left);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left <= boxes[i].right;) {
        const Pixels both = boxes[i].joined(boxes[j]);
        // Two boxes of 10 by 10, one 4 to the right of the other, join: 140 is less than 200.
        // Moved up by 6 as well they stay apart, as 14 by 16 is 224.
        if (both.area() > boxes[i].area() + boxes[j].area()) {
          ++j;
          continue;
        }
        boxes[i] = both;
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
}

std::vector<Pixels> gather(std::span<const Pixels> boxes, int width, int height) {
  const int columns = (width + kDamageCell - 1) / kDamageCell;
  const int rows = (height + kDamageCell - 1) / kDamageCell;
  std::vector<std::uint8_t> damaged(static_cast<std::size_t>(columns) * rows);
  for (const Pixels& box : boxes) {
    // Without this, an empty box from 40 to 40 would still mark cell 1. The indices below are not
    // clamped, so boxes have to lie within the target already.
    if (!box.has_area()) continue;
    for (int row = box.bottom / kDamageCell; row <= (box.top - 1) / kDamageCell; ++row) {
      for (int column = box.left / kDamageCell; column <= (box.right - 1) / kDamageCell; ++column) {
        damaged[row * columns + column] = 1;
      }
    }
  }

  // Runs of cells along each row, stacked on the run below when that is as wide.
  const Pixels whole{0, 0, width, height};
  std::vector<Pixels> gathered;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!damaged[row * columns + column]) continue;
      const int first = column;
      while (column < columns && damaged[row * columns + column]) ++column;
      const Pixels run = Pixels{first * kDamageCell, row * kDamageCell, column * kDamageCell,
                                (row + 1) * kDamageCell}
                             .overlap(whole);
      const auto below = std::ranges::find_if(gathered, [&](const Pixels& box) {
        return box.top == run.bottom && box.left == run.left && box.right == run.right;
      });
      if (below == gathered.end()) {
        gathered.push_back(run);
      } else {
        below->top = run.top;
      }
    }
  }

  // Too many: join the two that grow least by it, until few are left.
  while (gathered.size() > kMostDamagedBoxes) {
    std::size_t best_i = 0;
    std::size_t best_j = 1;
    int least = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < gathered.size(); ++i) {
      for (std::size_t j = i + 1; j < gathered.size(); ++j) {
        // Negative where two boxes overlap enough, which can happen once some are joined; such
        // pairs go first.
        const int growth =
            gathered[i].joined(gathered[j]).area() - gathered[i].area() - gathered[j].area();
        if (growth < least) {
          least = growth;
          best_i = i;
          best_j = j;
        }
      }
    }
    gathered[best_i] = gathered[best_i].joined(gathered[best_j]);
    // best_j is greater than best_i, so erasing it does not move the joined box.
    gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(best_j));
  }
  assert(gathered.size() <= kMostDamagedBoxes);
  assert(std::ranges::all_of(gathered, [&](const Pixels& box) { return whole.contains(box); }));
  return gathered;
}

}  // namespace engine

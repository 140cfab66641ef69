/*
 * Checks how damage is gathered into a few boxes that start on whole cells of the target, and how
 * overlapping boxes are joined in place. Both table tests loop over named cases, and the trace
 * puts the case's name into a failure.
 */
#include "engine/render/damage_boxes.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// Right and top lie just outside a box, so an empty box covers nothing.
bool covered(const std::vector<Pixels>& boxes, int x, int y) {
  return std::ranges::any_of(boxes, [&](const Pixels& box) {
    return box.left <= x && x < box.right && box.bottom <= y && y < box.top;
  });
}

TEST(DamageBoxes, GatheredBoxesHoldEveryDamagedPixelInAFewCellsOfTheTarget) {
  struct Case {
    const char* what;
    int width, height;
    std::vector<Pixels> boxes;
    std::size_t most;  // boxes gathered
  };
  // Eight columns by six rows: 48 boxes of 9 by 5 pixels, with wide gaps between them.
  std::vector<Pixels> scattered;
  for (int x = 5; x < 700; x += 90) {
    for (int y = 7; y < 1000; y += 170) scattered.push_back({x, y, x + 9, y + 5});
  }
  for (const auto& [what, width, height, boxes, most] : {
           Case{"one box", 768, 1024, {{100, 200, 110, 230}}, 1},
           Case{"a tall one, a run of cells per row", 768, 1024, {{40, 40, 70, 900}}, 1},
           Case{"at the far edges of a size that is no multiple of a cell",
                700,
                1000,
                {{690, 990, 700, 1000}, {0, 0, 1, 1}},
                2},
           Case{"more apart than there may be boxes", 768, 1024, scattered, kMostDamagedBoxes},
       }) {
    SCOPED_TRACE(what);
    const std::vector<Pixels> gathered = gather(boxes, width, height);
    EXPECT_LE(gathered.size(), most);
    const Pixels target{0, 0, width, height};
    for (const Pixels& box : gathered) {
      EXPECT_TRUE(target.contains(box));
      // Right and top are left out here, as the target's edge may cut them off where its size is
      // no multiple of a cell.
      EXPECT_EQ(box.left % kDamageCell, 0);
      EXPECT_EQ(box.bottom % kDamageCell, 0);
    }
    for (const Pixels& box : boxes) {
      // The last pixel inside is one less than right or top: {100, 200, 110, 230} is looked up at
      // x 100 and 109, y 200 and 229.
      for (const auto& [x, y] : {std::pair{box.left, box.bottom},
                                 {box.right - 1, box.top - 1},
                                 {box.left, box.top - 1},
                                 {box.right - 1, box.bottom}}) {
        EXPECT_TRUE(covered(gathered, x, y)) << x << ", " << y;
      }
    }
  }
}

TEST(DamageBoxes, GatheringNothingGivesNothing) {
  EXPECT_THAT(gather({}, 768, 1024), testing::IsEmpty());
  // 40 high but without width, so it holds no pixel.
  const std::vector<Pixels> empty{{10, 10, 10, 50}};
  EXPECT_THAT(gather(empty, 768, 1024), testing::IsEmpty());
}

TEST(DamageBoxes, BoxesAreJoinedOnlyWhereThatCostsNoMorePixels) {
  struct Case {
    const char* what;
    std::vector<Pixels> boxes;
    std::vector<Pixels> joined;  // by left
  };
  // The first two hold 1600 pixels each and the box around them 42 x 41 = 1722, fewer than 3200,
  // so they are joined. The corner pair holds 200 and would need 19 x 19 = 361, so it stays.
  for (const auto& [what, boxes, joined] : {
           Case{"where a thing was and is now",
                {{10, 10, 50, 50}, {12, 11, 52, 51}},
                {{10, 10, 52, 51}}},
           Case{"one inside another", {{0, 0, 100, 100}, {20, 20, 30, 30}}, {{0, 0, 100, 100}}},
           Case{"side by side, as wide", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
           Case{"apart", {{0, 0, 10, 10}, {50, 0, 60, 10}}, {{0, 0, 10, 10}, {50, 0, 60, 10}}},
           Case{"corner to corner, which would fill the rest",
                {{0, 0, 10, 10}, {9, 9, 19, 19}},
                {{0, 0, 10, 10}, {9, 9, 19, 19}}},
           Case{"a chain, joined on the way",
                {{40, 0, 60, 10}, {0, 0, 20, 10}, {20, 0, 40, 10}},
                {{0, 0, 60, 10}}},
       }) {
    SCOPED_TRACE(what);
    std::vector<Pixels> result = boxes;
    join_overlapping(result);
    std::ranges::sort(result, {}, &Pixels::left);
    EXPECT_EQ(result, joined);
  }
}

}  // namespace
}  // namespace engine

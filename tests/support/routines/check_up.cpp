#include "app/stagecraft.h"
#include "support/autoplay.h"

namespace quillobar {
namespace {

/// Lifting the finger also frees an instrument that a cancelled touch has left in the air.
Gesture carry(Vec2 from, Vec2 to) {
  return [=](Child& child) { child.drag(from, to); };
}

Gesture tap(Vec2 point) {
  return [=](Child& child) { child.tap(point); };
}

Gesture rub_belly(Vec2 from, int moves) {
  return [=](Child& child) {
    child.down(from);
    child.move({440, 250});
    if (!Child::loops().empty()) child.rub({440, 250}, moves);
    child.up();
  };
}

}  // namespace

Routine check_up_routine() {
  constexpr Vec2 kTape{80, 370};
  constexpr Vec2 kBelowBelly{394, 224};
  constexpr Vec2 kBesideBelly{296, 320};
  constexpr Vec2 kArm{618, 463};
  constexpr Vec2 kScannerOnBelly{407, 147};
  return {carry({76, 809}, {400, 790}),   // the cap
          carry({106, 660}, {551, 620}),  // the thermometer
          carry({89, 516}, {345, 490}),   // the stethoscope
          carry(kTape, kBelowBelly),
          tap(kBelowBelly),
          carry(kTape, kBesideBelly),
          tap(kBesideBelly),
          carry({90, 204}, kArm),
          tap(kArm),
          rub_belly({735, 605}, 245),  // the gel
          carry({709, 709}, kScannerOnBelly),
          tap(kScannerOnBelly),
          rub_belly(kScannerOnBelly, 150)};
}

}  // namespace quillobar

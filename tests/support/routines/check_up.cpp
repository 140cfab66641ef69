/*
 * Plays the check-up with gestures at fixed points, looking at no pictures. Three times a tool is
 * carried to a place and that same place is tapped: the tape twice, from one home, and then the
 * arm.
 */
#include "support/routines/gestures.h"

namespace quillobar {
using namespace gestures;

Routine check_up_routine() {
  constexpr Vec2 kTape{80, 370};
  constexpr Vec2 kBelly{440, 250};
  constexpr Vec2 kBelowBelly{394, 224};
  constexpr Vec2 kBesideBelly{296, 320};
  constexpr Vec2 kArm{618, 463};
  // The scanner is dropped here, tapped here, and taken from here again for the last rub.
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
          rub({735, 605}, {kBelly}, 245),  // the gel
          carry({709, 709}, kScannerOnBelly),
          tap(kScannerOnBelly),
          rub(kScannerOnBelly, {kBelly}, 150)};
}

}  // namespace quillobar

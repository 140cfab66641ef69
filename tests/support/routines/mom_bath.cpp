#include "activities/mother/mom_bath/layout.h"
#include "support/routines/gestures.h"

namespace quillobar {
using namespace gestures;

Routine mom_bath_routine() {
  using namespace mom_bath;
  constexpr Vec2 kTap{95, 540};
  constexpr Vec2 kShowerPanel{716, 940};
  constexpr Vec2 kFace{314, 740};
  // The spray on the bubbles also reaches her face and her hair.
  return {tap(kTap),
          carry(kFlowersHome, {370, 415}),
          rub(kBrushHome, {kFace}, 240),
          rub_each(kShowerPanel, "bubbleSpa.png", 66, kShowerRose),
          carry(kShampooHome, {345, 885}),
          rub_each(kSoapHandHome, "bubbleSpa.png", 68),
          rub(kSteamerHome, {kFace}, 190)};
}

}  // namespace quillobar

#include "app/stagecraft.h"
#include "support/autoplay.h"

namespace quillobar {
namespace {

/// Only one tool at a time can be taken, and each lies under this point.
constexpr Vec2 kTray{370, 140};

Gesture carry_from_tray(Vec2 to) {
  return [=](Child& child) { child.drag(kTray, to); };
}

Gesture tap(Vec2 point) {
  return [=](Child& child) { child.tap(point); };
}

}  // namespace

Routine birth_routine() {
  return {carry_from_tray({168, 380}),  // the needle and the bandaid
          carry_from_tray({510, 570}),  // the syringe
          carry_from_tray({370, 770}),  // the mask, the drape, the tongs and the retractors
          carry_from_tray({312, 440}),  // the marker
          carry_from_tray({120, 400}),  // the scalpel
          tap({500, 500})};             // whatever waits for a tap
}

}  // namespace quillobar

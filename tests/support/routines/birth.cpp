#include "support/routines/gestures.h"

namespace quillobar {
using namespace gestures;

Routine birth_routine() {
  // Only one tool at a time can be taken, and each lies under this point.
  constexpr Vec2 kTray{370, 140};
  return {carry(kTray, {168, 380}),  // the needle and the bandaid
          carry(kTray, {510, 570}),  // the syringe
          carry(kTray, {370, 770}),  // the mask, the drape, the tongs and the retractors
          carry(kTray, {312, 440}),  // the marker
          carry(kTray, {120, 400}),  // the scalpel
          tap({500, 500})};          // whatever waits for a tap
}

}  // namespace quillobar

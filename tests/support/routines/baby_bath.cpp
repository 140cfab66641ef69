#include "support/routines/gestures.h"

namespace quillobar {
using namespace gestures;

Routine baby_bath_routine() {
  return {rub_each({72, 724}, "babble.png", 120, {-60, 50}),  // the shower, to wet or to rinse
          rub_each({71, 588}, "babble.png", 120),             // the soap
          rub_each({64, 398}, "beach_Spray_drop.png", 240),   // the towel
          tap_if_seen("next_btn.png")};
}

}  // namespace quillobar

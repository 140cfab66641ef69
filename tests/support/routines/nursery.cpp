#include "app/stagecraft.h"
#include "support/housework.h"
#include "support/routines/gestures.h"

namespace quillobar {
namespace {
using namespace gestures;

/// The first item of a category is never locked.
void decorate(Child& child) {
  for (const std::string& button : numbered("button_%d.png", 1, 4)) {
    if (!Child::sees(button)) return;
    child.tap(button);
    child.wait(1.2s);
    child.tap({55, 698});
    child.wait(0.9s);
  }
}

}  // namespace

Routine nursery_routine() {
  return {tidy("dust_%d.png", 8, "dustbin_f.png"),
          tidy("toy_%d.png", 6, "bascket_f.png"),
          tap_if_seen("fream.png"),
          scrub("dust_remover.png", "dust_floor_%d.png", housework::kDusterHead),
          scrub("mop.png", "water_%d.png", housework::kMopHead),
          decorate,
          tap_if_seen("JQ_close_button.png"),
          tap_if_seen("Close_Button.png")};
}

}  // namespace quillobar

#include "app/stagecraft.h"
#include "support/autoplay.h"
#include "support/housework.h"

namespace quillobar {
namespace {
using namespace housework;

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

Gesture tap_if_seen(const char* image) {
  return [=](Child& child) {
    if (Child::sees(image)) child.tap(image);
  };
}

}  // namespace

Routine nursery_routine() {
  return {let_go_of_everything,
          [](Child& child) { tidy(child, "dust_%d.png", 8, "dustbin_f.png"); },
          [](Child& child) { tidy(child, "toy_%d.png", 6, "bascket_f.png"); },
          tap_if_seen("fream.png"),
          [](Child& child) { scrub(child, "dust_remover.png", "dust_floor_%d.png", kDusterHead); },
          [](Child& child) { scrub(child, "mop.png", "water_%d.png", kMopHead); },
          decorate,
          tap_if_seen("JQ_close_button.png"),
          tap_if_seen("Close_Button.png")};
}

}  // namespace quillobar

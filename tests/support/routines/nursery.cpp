#include "app/stagecraft.h"
#include "support/housework.h"
#include "support/routines/gestures.h"

namespace quillobar {
namespace {
using namespace gestures;

/// The centre of a thumbnail on the open page that shows no lock, if there is one.
std::optional<Vec2> free_thumbnail() {
  for (const Sprite* lock : Child::sprites("CPV_Video_Ad_select.png")) {
    const Node& thumbnail = *lock->parent();
    if (Child::sees(thumbnail) && !Child::sees(*lock)) return Child::centre_of(thumbnail);
  }
  return std::nullopt;
}

/// Picks the first free item of each category. The first two of one are never locked, so where a
/// page shows only locks, the other page has some.
void decorate(Child& child) {
  for (const std::string& button : numbered("button_%d.png", 1, 4)) {
    if (!Child::sees(button)) return;
    child.tap(button);
    child.wait(1.2s);
    std::optional<Vec2> item = free_thumbnail();
    for (const char* arrow : {"arrow_up.png", "arrow_down.png"}) {
      if (item || !Child::sees(arrow)) continue;
      child.tap(arrow);
      child.wait(1.2s);
      item = free_thumbnail();
    }
    if (item) child.tap(*item);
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

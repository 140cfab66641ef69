#include "support/routines/gestures.h"

namespace quillobar {
namespace {
using namespace gestures;

void dress_up_and_leave(Child& child) {
  // The first clip is never locked.
  for (const char* image : {"JQ_close_button.png", "clipart_panel_1.png", "arrow_up.png"}) {
    if (!Child::sees(image)) continue;
    child.tap(image);
    child.wait(1.2s);
  }
  if (Child::sees("arrow_down.png")) child.tap({688, 725});
  if (!Child::sees("next_btn.png")) return;
  child.tap("next_btn.png");
  child.wait(3s);
}

}  // namespace

Routine baby_care_routine() {
  const std::vector<Vec2> spots{{338, 359}, {424, 347}, {380, 306}};
  return {rub({72, 724}, spots, 120, {-90, -70}),  // the oil
          carry({71, 575}, {440, 340}),            // the diaper and the cloth, in turn
          rub({64, 398}, spots, 0, {-70, -70}),    // the powder
          dress_up_and_leave};
}

}  // namespace quillobar

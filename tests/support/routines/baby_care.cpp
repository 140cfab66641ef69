#include "support/autoplay.h"

namespace quillobar {
namespace {

constexpr std::array kSpots{Vec2{338, 359}, Vec2{424, 347}, Vec2{380, 306}};

void oil_the_spots(Child& child) {
  child.down({72, 724});
  for (const Vec2 spot : kSpots) {
    const Vec2 above = spot + Vec2{90, 70};
    child.move(above);
    if (!Child::loops().empty()) child.rub(above, 120);
  }
  child.up();
}

void powder_a_spot(Child& child) {
  child.down({64, 398});
  for (const Vec2 spot : kSpots) child.move(spot + Vec2{70, 70});
  child.up();
}

/// The diaper and the cloth take turns at the same place on the panel.
void put_on_diaper_or_cloth(Child& child) { child.drag({71, 575}, {440, 340}); }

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
  return {oil_the_spots, put_on_diaper_or_cloth, powder_a_spot, dress_up_and_leave};
}

}  // namespace quillobar

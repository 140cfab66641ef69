/*
 * Strings together the housework jobs for the living room, each of which skips what it cannot see,
 * and ends with the remote.
 */
#include "support/housework.h"
#include "support/routines/gestures.h"

namespace quillobar {
namespace {
using namespace gestures;

void set_air_conditioner(Child& child) {
  if (!Child::sees("remot_panel.png")) return;
  child.tap("remot_panel.png");
  child.wait(1.2s);
  // The finger stays down on the remote for the whole wait: this is a long press, not a tap.
  child.down({424, 416});
  child.wait(4s);
  child.up();
}

}  // namespace

Routine living_room_routine() {
  return {tidy("room_cleaning_dust_%d.png", 8, "room_cleaning_dustbin_F.png"),
          tidy("room_cleaning_cloth_%d.png", 4, "room_cleaning_basket_F.png"),
          scrub("mop.png", "room_cleaning_water_%d.png", housework::kMopHead),
          scrub("dust_remover.png", "room_cleaning_dusting_%d.png", housework::kDusterHead),
          set_air_conditioner};
}

}  // namespace quillobar

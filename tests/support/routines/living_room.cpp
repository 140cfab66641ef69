#include "support/autoplay.h"
#include "support/housework.h"

namespace quillobar {
namespace {
using namespace housework;

void set_air_conditioner(Child& child) {
  if (!Child::sees("remot_panel.png")) return;
  child.tap("remot_panel.png");
  child.wait(1.2s);
  child.down({424, 416});
  child.wait(4s);
  child.up();
}

}  // namespace

Routine living_room_routine() {
  return {let_go_of_everything,
          [](Child& child) {
            tidy(child, "room_cleaning_dust_%d.png", 8, "room_cleaning_dustbin_F.png");
          },
          [](Child& child) {
            tidy(child, "room_cleaning_cloth_%d.png", 4, "room_cleaning_basket_F.png");
          },
          [](Child& child) { scrub(child, "mop.png", "room_cleaning_water_%d.png", kMopHead); },
          [](Child& child) {
            scrub(child, "dust_remover.png", "room_cleaning_dusting_%d.png", kDusterHead);
          },
          set_air_conditioner};
}

}  // namespace quillobar

/*
 * Sends touches to the handler of the step in progress. The phone, the packing and dress, and the
 * care steps follow one another, and a finished stage rests in Over or Waiting, so at most one
 * condition in a method holds at a time.
 */
#include "activities/mother/bag_pack/bag_pack_view.h"

namespace quillobar {
namespace {
constexpr TapHint kTapPhone{{583.2, 158.6}, {571.2, 156.8}};
}  // namespace

// Activity is the first base, so it is built before Layout adds the nodes to it through layer.
bag_pack_view::bag_pack_view() : Activity({.icon_ad_level = 1}), Layout{.layer = *this} {
  add_hint_hand();
  tap_hint_after(0s, kTapPhone);
}

void bag_pack_view::press() {
  if (phone_step == PhoneStep::OnTable) return open_phone();
  if (phone_step == PhoneStep::Dialling) return dial();
  if (task_step == TaskStep::TakeItem) return take_item();
  if (task_step == TaskStep::TakeDress) return take_dress();
  if (care_step == CareStep::TakeGlass) return take_glass();
  if (care_step == CareStep::TakeMask) return take_mask();
  if (care_step == CareStep::MaskOn) return take_mask_off();
}

void bag_pack_view::drag() {
  if (task_step == TaskStep::CarryItem) return drag_item();
  if (task_step == TaskStep::CarryDress) return drag_dress();
  if (care_step == CareStep::CarryGlass) return drag_glass();
  if (care_step == CareStep::CarryMask) return drag_mask();
}

// The dress is not sent back: it lies where it was dropped, and the next touch carries it on.
void bag_pack_view::release() {
  if (task_step == TaskStep::CarryItem) return release_item();
  if (care_step == CareStep::CarryGlass) return release_glass();
  if (care_step == CareStep::CarryMask) return release_mask();
}

}  // namespace quillobar

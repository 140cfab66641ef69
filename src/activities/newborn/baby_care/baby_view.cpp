/*
 * Hands each touch to the handler of the current step: a press can begin a carry, and drags and
 * the release then go to the handlers of the matching Carry step. Steps that a function does not
 * name ignore that touch.
 */
#include "activities/newborn/baby_care/baby_view.h"

namespace quillobar {

baby_view::baby_view() : Activity({.praise = Praise::ListB}), Layout{.layer = *this} {
  for (Sprite* ring : redRing) ring->run(forever(rotate_to(720, 3s)));
  add_hint_hand();
  hint_hand->show();
  hint_after(0.1s, oil.hint);
  catalogue.add_unlock_popup();
}

// The next button is tried here and not in press(), so it answers even while touches are locked.
void baby_view::press_despite_lock() { tap_next_button(); }

void baby_view::press() {
  if (step == Step::TakeOil) return take_oil();
  if (step == Step::TakeDiaper) return take_diaper();
  if (step == Step::TakePowder) return take_powder();
  if (step == Step::TakeCloth) return take_cloth();
  // Dressing up needs presses alone, so drag() and release() have no case for it.
  if (step == Step::DressUp) return catalogue.press();
}

void baby_view::drag() {
  if (step == Step::CarryOil) return drag_oil();
  if (step == Step::CarryDiaper) return drag_diaper();
  if (step == Step::CarryPowder) return drag_powder();
  if (step == Step::CarryCloth) return drag_cloth();
}

void baby_view::release() {
  if (step == Step::CarryOil) return release_oil();
  if (step == Step::CarryDiaper) return release_diaper();
  if (step == Step::CarryPowder) return release_powder();
  if (step == Step::CarryCloth) return release_cloth();
}

}  // namespace quillobar

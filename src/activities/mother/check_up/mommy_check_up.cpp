/*
 * Routes each touch by the current step of the check-up. A press in a Take step picks up a tool
 * and moves on to the step in which it is dragged, and a lift during that step goes back to the
 * Take step. Once carry has snapped an instrument into place, the step is the one that waits for a
 * tap. A step that a switch does not list ignores that kind of touch, which is how Waiting holds
 * the player off between tasks.
 */
#include "activities/mother/check_up/mommy_check_up.h"

namespace quillobar {

// Activity is the first base, so it is ready when Layout adds its nodes to it. The tools are
// members, built after both bases, and so find Layout's sprites already made.
mommy_check_up::mommy_check_up()
    : Activity({.finale_time = 1.5s, .icon_ad_level = 2}), Layout{.layer = *this} {
  preload_sounds(
      {"steotscope_heart_beat.mp3", "targetDetected.mp3", "tap.mp3", "blood_pressure_pumping.mp3"});
  add_hint_hand();
  hint_after(0.1s, check_up::kCapToHead);
}

void mommy_check_up::press() {
  switch (step) {
    case Step::TakeCap: return pick_up(cap_tool, Step::CarryCap);
    case Step::TakeThermometer: return pick_up(thermometer_tool, Step::CarryThermometer);
    case Step::TakeStethoscope: return pick_up(stethoscope_tool, Step::CarryStethoscope);
    case Step::TakeVerticalTape: return pick_up(vertical_tool, Step::CarryVerticalTape);
    case Step::MeasureVertically: return measure_vertically();
    case Step::TakeHorizontalTape: return pick_up(horizontal_tool, Step::CarryHorizontalTape);
    case Step::MeasureHorizontally: return measure_horizontally();
    case Step::TakeCuff: return pick_up(cuff_tool, Step::CarryCuff);
    case Step::Pump: return pump();
    case Step::TakeGel: return pick_up(gel_tool, Step::SpreadGel);
    case Step::TakeScanner: return pick_up(scanner_tool, Step::CarryScanner);
    case Step::SwitchOnMonitor: return switch_on_monitor();
    case Step::GripScanner: return pick_up(scanning_tool, Step::Scan);
    default: return;
  }
}

void mommy_check_up::drag() {
  switch (step) {
    case Step::CarryCap: return drag_cap();
    case Step::CarryThermometer: return drag_thermometer();
    case Step::CarryStethoscope: return drag_stethoscope();
    case Step::CarryVerticalTape: return drag_vertical_tape();
    case Step::CarryHorizontalTape: return drag_horizontal_tape();
    case Step::CarryCuff: return drag_cuff();
    case Step::SpreadGel: return spread_gel();
    case Step::CarryScanner: return drag_scanner();
    case Step::Scan: return scan();
    default: return;
  }
}

// After a snap the step is no longer a Carry step, so the lift that ends the same drag leaves the
// instrument where it was set down. Lifted short of its targets, the vertical tape goes from
// CarryVerticalTape back to TakeVerticalTape.
void mommy_check_up::release() {
  switch (step) {
    case Step::CarryCap: return drop(cap_tool, Step::TakeCap);
    case Step::CarryThermometer: return drop(thermometer_tool, Step::TakeThermometer);
    case Step::CarryStethoscope: return drop(stethoscope_tool, Step::TakeStethoscope);
    case Step::CarryVerticalTape: return drop(vertical_tool, Step::TakeVerticalTape);
    case Step::CarryHorizontalTape: return drop(horizontal_tool, Step::TakeHorizontalTape);
    case Step::CarryCuff: return drop(cuff_tool, Step::TakeCuff);
    case Step::SpreadGel: return drop(gel_tool, Step::TakeGel);
    case Step::CarryScanner: return drop(scanner_tool, Step::TakeScanner);
    case Step::Scan: return interrupt_scan();
    default: return;
  }
}

void mommy_check_up::pick_up(const Tool& tool, Step next) {
  // If the tool is not taken, the step stays and the press has no effect.
  if (take_and_lock(tool)) step = next;
}

void mommy_check_up::drop(const Tool& tool, Step next) {
  step = next;
  let_go(tool);
}

bool mommy_check_up::carry(Sprite* instrument, const Placement& placement) {
  instrument->set_position(touch_point);
  // The snap comes during the drag, not on the lift. It comes once for each placing, because the
  // new step leads later moves away from here.
  if (!instrument->box().contains_any(placement.targets)) return false;

  step = placement.next;
  instrument->set_position(placement.position);
  tap_hint_after(placement.hint_delay, placement.hint);
  praise_after(0.1s);
  unlock_after(0.5s);
  return true;
}

}  // namespace quillobar

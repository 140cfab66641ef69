/*
 * Steers the bath by step and task: a press takes the current tool, drags run the task that goes
 * with it, and a release puts the tool back. When drying is done, open_next_button() lets the
 * player move on to the baby's care.
 */
#include "activities/newborn/baby_bath/bath_view.h"

#include "activities/common/items.h"
#include "activities/newborn/baby_care/baby_view.h"

namespace quillobar {
namespace {
constexpr std::array kLaughs{"laughs-08.mp3", "laughs-49.mp3", "laughs-50.mp3"};
}  // namespace

bath_view::bath_view() : Activity({}), Layout{.layer = *this} {
  next_btn->make_way_out();
  add_hint_hand();
  hint_hand->show();
  hint_after(0.1s, shower.hint);
  schedule_once(&bath_view::baby_sound, 0.5s);
}

void bath_view::press() {
  if (step == Step::TakeTool) return take_tool();
  if (step == Step::TapNext) return tap_next_button();
}

void bath_view::drag() {
  if (step != Step::Rub) return;
  // Tasks are told apart by address, so task must point at one of the view's own Rubbing members
  // and never at a copy.
  if (task == &wetting) return wet();
  if (task == &lathering) return lather();
  if (task == &rinsing) return rinse();
  if (task == &drying) return dry();
}

void bath_view::release() {
  if (step == Step::Rub) release_tool();
}

void bath_view::baby_sound() { audio().play(kLaughs[random_below(std::ssize(kLaughs))]); }

// --- On to the baby's care ---

void bath_view::open_next_button() {
  step = Step::TapNext;
  lock_for(1.1s);
  schedule_once(&bath_view::end_particle, 0.5s);
}

void bath_view::end_particle() {
  next_btn->run(after(1s, appear()));
  next_btn->run(pulse(0.5, 0.4));
  celebrate();
}

void bath_view::tap_next_button() {
  // The lock ends after 1.1 seconds but the button appears only after 0.5 + 1 = 1.5, so a touch in
  // between must be turned away here.
  if (!next_btn->visible() || !touches(next_btn)) return;

  step = Step::Waiting;
  mark(next_btn, ItemState::Held);
  audio().play("button_touch.mp3");
  // The scene is leaving from the tap on, though it shows the tap for a moment first.
  stage().replace(baby_view::createScene);
  stage().hold();
  schedule_once(&bath_view::next_view, 0.1s);
}

void bath_view::next_view() { stage().release(); }

}  // namespace quillobar

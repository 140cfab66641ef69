// The shower wets the baby, the soap lathers it, the shower rinses it, and the towel dries it.
#include "activities/newborn/baby_bath/bath_view.h"

namespace quillobar {
namespace {
constexpr Vec2 kSpray{-60, 50};  // from the finger
/// Past this, the end of the shower's hose would come into view.
constexpr Vec2 kShowerLimit{713, 732};

constexpr Vec2 kMeterAway{1200, 653.52};
constexpr Vec2 kMeterBack{744, 653.52};

float held_below(float limit, float value) { return value > limit ? limit - 1 : value; }
}  // namespace

// --- What the four tasks do alike ---

void bath_view::open_task(const Rubbing& next) {
  task = &next;
  step = Step::TakeTool;
  hint_after(2s, task->tool.hint);
  lock_for(2.1s);
  progress.frame->run(
      after(1s, play_sound("panel_come.mp3"), move_to(kMeterBack, 1s, Ease::BackInOut)));
}

void bath_view::take_tool() {
  if (take(task->tool)) step = Step::Rub;
}

void bath_view::release_tool() {
  step = Step::TakeTool;
  touch_lock = true;
  let_go(task->tool, {.with_hint = progress.bar->percent() == 0});
}

void bath_view::finish_task(void (bath_view::*open_next)()) {
  step = Step::Waiting;
  hide_hint();
  task->tool.stop_working();
  progress.fill_and_leave(0.5s, kMeterAway);
  task->tool.put_back(0.5s);
  hand_over(open_next);
}

// --- The tasks ---

/// Gives the box that the water reaches.
Rect bath_view::move_shower() {
  Shower_use->set_position(
      {held_below(kShowerLimit.x, touch_point.x), held_below(kShowerLimit.y, touch_point.y)});
  probe->set_scale(1.1);
  return reach(probe, kSpray);
}

void bath_view::wet() {
  // Water anywhere on the baby wets all of it.
  if (move_shower().intersects(baby->box())) wetting.stroke(baby->box());
  if (!wetting.is_done()) return;

  schedule_once(&bath_view::baby_sound, 0.5s);
  sparkle_on_baby();
  finish_task(&bath_view::open_lathering);
}

void bath_view::lather() {
  shop->set_position(touch_point);
  lathering.stroke(shop->box());
  if (!lathering.is_done()) return;

  sparkle_on_baby();
  finish_task(&bath_view::open_rinsing);
}

void bath_view::rinse() {
  rinsing.stroke(move_shower());
  if (!rinsing.is_done()) return;

  schedule_once(&bath_view::baby_sound, 0.5s);
  sparkle_on_baby();
  finish_task(&bath_view::open_drying);
}

void bath_view::dry() {
  bath_towel_use->set_position(touch_point);
  drying.stroke(bath_towel_use->box());
  if (!drying.is_done()) return;

  schedule_once(&bath_view::baby_sound, 0.5s);
  burst("success.plist", baby->position());
  finish_task(&bath_view::open_next_button);
}

void bath_view::sparkle_on_baby() {
  burst("ZEL_LEVEL.plist", baby->position(), {.z = 10, .scale = 0.7});
  chime_and_praise();
}

void bath_view::sparkle_on_drop(const Sprite& drop) {
  burst("okicon.plist", drop.position());
  chime_and_praise();
}

}  // namespace quillobar

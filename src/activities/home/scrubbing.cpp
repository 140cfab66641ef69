/*
 * Walks one cleaning task through three steps: Waiting, TakeTool and Rub. open() allows the tool
 * to be taken, press() takes it, drag() rubs with it, and release() goes back to TakeTool, so the
 * work can be done in several goes. Once rubbing is done, drag() calls finish(), which returns to
 * Waiting and calls on_done.
 */
#include "activities/home/scrubbing.h"

namespace quillobar {
namespace {
constexpr float kOffToTheRight = 1500;
}  // namespace

// Members are initialised in the order of their declaration, so plan is filled before sound, tool
// and rubbing read it. tool points at sound and the callback holds this, so the object has to stay
// at its address.
Scrubbing::Scrubbing(Activity& activity, Plan chosen_plan)
    : activity(activity),
      plan(std::move(chosen_plan)),
      sound(plan.cleaner.sound),
      tool{.sprite = plan.tool,
           .home = plan.home,
           .hint = plan.hint,
           .sound = &sound,
           .effect = plan.effect},
      rubbing{.tool = tool,
              .targets = {plan.spots.begin(), plan.spots.end()},
              .opacity_step = -1,
              .done_at = 10,
              .bar = plan.meter.bar,
              .percent_step = 0.13,
              .on_target_done = [this](const Sprite& spot) { reward(spot); }} {}

void Scrubbing::open(Seconds delay, Seconds hint_delay) {
  step = Step::TakeTool;
  tool.sprite->run(after(delay, move_to(plan.entrance, 1s, Ease::BackInOut)));
  plan.meter.frame->run(after(delay, move_to(plan.meter_place, 1s, Ease::BackInOut)));
  activity.hint_after(hint_delay, plan.hint);
}

void Scrubbing::press() {
  if (step != Step::TakeTool || !activity.take(tool)) return;
  step = Step::Rub;
  activity.touch_lock = true;
  tool.sprite->stop_actions();  // if caught coming in, the rest of that way would carry it off
}

void Scrubbing::drag() {
  if (step != Step::Rub) return;
  tool.sprite->set_position(activity.touch_point);
  // The offset counts from the finger: with kMop, a finger at (400, 500) rubs at (390, 430).
  rubbing.stroke(activity.reach(plan.probe, plan.cleaner.working_end));
  if (rubbing.is_done()) finish();
}

void Scrubbing::release() {
  if (step != Step::Rub) return;
  step = Step::TakeTool;
  activity.let_go(tool, {.with_hint = plan.meter.bar->percent() == 0});
}

void Scrubbing::reward(const Sprite& spot) {
  sound.pause();
  activity.burst("Back_Level_Button.plist", spot.position());
  activity.chime_and_praise();
}

void Scrubbing::finish() {
  step = Step::Waiting;
  activity.hide_hint();
  tool.stop_working();
  plan.meter.fill_and_leave(1s, plan.meter_exit);
  // The wait and the slide take 1s together, which leaves fly_to 0.5s of kExitTime.
  tool.sprite->run(
      sequence(fly_to(plan.home), wait(0.5s), move_to({kOffToTheRight, plan.home.y}, 0.5s)));
  plan.on_done();
}

}  // namespace quillobar

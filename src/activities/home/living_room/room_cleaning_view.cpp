/*
 * Builds the living room, starts the intro and passes touches on to the jobs. Every press, drag
 * and release goes to all four cleaning tasks, while the remote gets only those that fit
 * remote_step. The order of the jobs is not kept here: each one opens the next when it is done.
 */
#include "activities/home/living_room/room_cleaning_view.h"

namespace quillobar {

room_cleaning_view::room_cleaning_view() : Activity({}), Layout{.layer = *this} {
  preload_sounds({"panel_come.mp3", "Help_me_to_clean.mp3", "salting.mp3", "towel_use.mp3",
                  "targetDetected.mp3", "item_dust.mp3", "magic_jump_pum.mp3"});
  add_hint_hand();
  start_intro();
}

void room_cleaning_view::press() {
  for (Tidying* task : {&dust_task, &clothes_task}) task->press();
  for (Scrubbing* task : {&mop_task, &duster_task}) task->press();
  // The return matters: tap_remote moves the step on to PressArrow, and without it the same touch
  // would also be tried on the arrows.
  if (remote_step == RemoteStep::InBasket) return tap_remote();
  if (remote_step == RemoteStep::PressArrow) return press_arrow();
}

void room_cleaning_view::drag() {
  for (Tidying* task : {&dust_task, &clothes_task}) task->drag();
  for (Scrubbing* task : {&mop_task, &duster_task}) task->drag();
}

void room_cleaning_view::release() {
  for (Tidying* task : {&dust_task, &clothes_task}) task->release();
  for (Scrubbing* task : {&mop_task, &duster_task}) task->release();
  if (remote_step == RemoteStep::HoldArrow) release_arrow();
}

}  // namespace quillobar

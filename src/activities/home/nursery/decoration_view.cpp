/*
 * Builds the nursery and passes touches on to its jobs. There is no intro, so the constructor
 * opens the litter right away, and each job then opens the next until the catalogue takes over.
 * Presses reach all tasks, the frame and the catalogue; the done button is tried on a path that
 * ignores the touch lock.
 */
#include "activities/home/nursery/decoration_view.h"

#include "shell/completion_panel.h"

namespace quillobar {

decoration_view::decoration_view()
    : Activity({.praise = Praise::ListB, .clears_reward_listener = false}), Layout{.layer = *this} {
  // Their usual corner has the crooked frame.
  panel->level_button->set_position({722.4, 796.4});
  panel->more_button->set_position({622.4, 796.4});
  preload_sounds(
      {"panel_come.mp3", "magic_jump_pum.mp3", "item_dust.mp3", "salting.mp3", "towel_use.mp3"});
  add_hint_hand();
  hint_hand->show();
  litter_task.open(0.1s);
  // Called once all members are built, so the pop-up is added after the nodes of every one of
  // them.
  catalogue.add_unlock_popup();
}

// A pick locks touches for a while, and this lets the done button answer in that time.
// tap_done_button makes its own checks.
void decoration_view::press_despite_lock() { tap_done_button(); }

void decoration_view::press() {
  for (Tidying* task : {&litter_task, &toys_task}) task->press();
  for (Scrubbing* task : {&stains_task, &puddles_task}) task->press();
  // Comes after the tasks, so the tap that straightens the frame and opens the stains has already
  // passed them by.
  if (frame_awaits_tap) straighten_frame();
  catalogue.press();
}

void decoration_view::drag() {
  for (Tidying* task : {&litter_task, &toys_task}) task->drag();
  for (Scrubbing* task : {&stains_task, &puddles_task}) task->drag();
}

void decoration_view::release() {
  for (Tidying* task : {&litter_task, &toys_task}) task->release();
  for (Scrubbing* task : {&stains_task, &puddles_task}) task->release();
}

}  // namespace quillobar

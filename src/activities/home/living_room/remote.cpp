// The remote sets the air conditioner half-way between cold and hot, and the mother comes back.
#include "activities/home/living_room/room_cleaning_view.h"

namespace quillobar {
namespace {
constexpr TapHint kTapRemote{{573.6, 234.37}, {565.2, 234.37}};
constexpr TapHint kTapLeftArrow{{262.8, 399.32}, {254.4, 399.32}};
/// From the plant basket's place to where it is parked.
constexpr Vec2 kOutOfTheRoom{1000, 0};

// With kPerTick this makes 20 per cent a second while an arrow is held.
constexpr Seconds kTick = 0.1s;
constexpr float kPerTick = 2;       // per cent
constexpr float kComfortable = 50;  // per cent
/// While one arrow is held, the other has this opacity.
constexpr int kArrowNotHeld = 254;

constexpr Vec2 kMotherOutside{-1000, 373.18};
constexpr Vec2 kMotherInRoom{384, 373.18};
}  // namespace

// The places in the room. open_remote moves the parts here, and ac_popup_close adds kOutOfTheRoom
// to send them away again, so one list serves both ways.
auto room_cleaning_view::plant_basket() const -> std::array<Placement, 3> {
  return {{{Plant_Basket_Back_Part, {634.8, 156.85}},
           {remot_panel, {672, 206.42}},
           {Plant_Basket_Front_Part, {634.8, 156.85}}}};
}

// Opening uses each part's place; closing uses only the parts and zooms them all to the centre. A
// part missing here would neither appear nor go away.
auto room_cleaning_view::pop_up() const -> std::array<Placement, 7> {
  return {{{ac_bg, kCentre},
           {remot_use, {384, 342.54}},
           {arrow_left_M, {338.4, 417.35}},
           {arrow_right_M, {423.6, 416.45}},
           {cold, {153.6, 802.25}},
           {hot, {615.6, 802.25}},
           {comfort_meter.frame, {380.4, 807.66}}}};
}

void room_cleaning_view::hand_over_to_remote() {
  tap_hint_after(3s, kTapRemote);
  hand_over(&room_cleaning_view::open_remote);
}

void room_cleaning_view::open_remote() {
  // Set while touches are still locked, so that the first press let through already goes to
  // tap_remote.
  remote_step = RemoteStep::InBasket;
  unlock_after(1.5s);
  run(play_sound("panel_come.mp3"));
  for (const auto [part, place] : plant_basket()) {
    part->run(after(1s, move_to(place, 1s, Ease::BackInOut)));
  }
}

void room_cleaning_view::tap_remote() {
  // A tap elsewhere leaves the step at InBasket, and the next press is tried again.
  if (!touches(remot_panel)) return;

  remote_step = RemoteStep::PressArrow;
  // The zoom below takes 1 s. The hint comes as it ends, and touches 0.1 s later.
  lock_for(1.1s);
  tap_hint_after(1s, kTapLeftArrow);
  audio().play("panel_come.mp3");
  trans_bg_2->set_position(kCentre);
  trans_bg_2->show();
  for (const auto [part, place] : pop_up()) part->run(zoom_to(place, 1, 1s));
}

/// A touch over both arrows presses both, and each then holds the other still.
void room_cleaning_view::press_arrow() {
  if (touches(arrow_left_M)) hold_arrow(arrow_left_M, "arrow_left_S.png");
  if (touches(arrow_right_M)) hold_arrow(arrow_right_M, "arrow_right_S.png");
}

void room_cleaning_view::hold_arrow(Sprite* arrow, std::string_view pressed_image) {
  remote_step = RemoteStep::HoldArrow;
  // Lifted by release_arrow 0.3 s after the finger goes up, or kept on if the bar reaches its goal
  // first.
  touch_lock = true;
  hide_hint();
  arrow_sound.start();
  arrow->set_image(pressed_image);
  (arrow == arrow_left_M ? arrow_right_M : arrow_left_M)->set_opacity(kArrowNotHeld);
  // The first tick sets the bar to this goal, so it has to start from where the bar stands or the
  // bar would jump.
  comfort_goal = comfort_meter.bar->percent();
  schedule_every(&room_cleaning_view::position_target, kTick);
}

void room_cleaning_view::position_target() {
  ProgressBar* bar = comfort_meter.bar;
  bar->stop_actions();
  bar->set_percent(comfort_goal);  // the last tick's fill is a frame short of it
  float change = 0;
  // An arrow counts as held unless its opacity is 254. With only the left one pressed the right
  // has 254, and the change is -2. With both pressed both have 254, and the change is 0.
  if (arrow_left_M->opacity() != kArrowNotHeld) change -= kPerTick;
  if (arrow_right_M->opacity() != kArrowNotHeld) change += kPerTick;
  comfort_goal = bar->percent() + change;
  bar->run(fill_to(comfort_goal, kTick));
  // This tests the value set at the start of this tick, not the new goal. From 46 with the right
  // arrow held, the ticks see 46, 48 and 50, and the third one ends the job.
  if (bar->percent() < kComfortable) return;

  // Leaving HoldArrow makes release() pass over release_arrow, so the touch lock stays on while
  // the pop-up closes.
  remote_step = RemoteStep::Waiting;
  arrow_sound.stop();
  unschedule(&room_cleaning_view::position_target);
  schedule_once(&room_cleaning_view::ac_popup_close, 1s);
}

void room_cleaning_view::release_arrow() {
  remote_step = RemoteStep::PressArrow;
  unlock_after(0.3s);
  arrow_sound.stop();
  unschedule(&room_cleaning_view::position_target);
  // Stops the fill half-way; the next hold_arrow takes its goal from wherever the bar has come to
  // rest.
  comfort_meter.bar->stop_actions();
  arrow_left_M->set_image("arrow_left_M.png");
  arrow_right_M->set_image("arrow_right_M.png");
  // Both must go back to 255. An arrow left at 254 would still count as not held when it is
  // pressed next, and the bar would not move.
  for (Sprite* arrow : {arrow_left_M, arrow_right_M}) arrow->set_opacity(255);
}

void room_cleaning_view::ac_popup_close() {
  trans_bg_2->hide();
  audio().play("pop_up_close.mp3");
  for (const auto [part, place] : pop_up()) part->run(zoom_to(kCentre, 0, 1s));
  for (const auto [part, place] : plant_basket()) {
    part->run(after(1.2s, move_to(place + kOutOfTheRoom, 1s, Ease::BackInOut)));
  }

  // The same sprite as in the intro, where it vanished. It is moved outside before it is shown, so
  // that it does not flash up at its old place.
  room_cleaning_main_char->set_position(kMotherOutside);
  room_cleaning_main_char->show();
  room_cleaning_main_char->run(
      after(2.2s, play_sound("panel_come.mp3"), move_to(kMotherInRoom, 1s, Ease::BackInOut)));
  schedule_once(&room_cleaning_view::end_particle, 2.5s);
}

}  // namespace quillobar

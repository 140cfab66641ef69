/*
 * Routes touches for the birth scene by the current step, and holds the moves that its tasks
 * share. A press in a Take step picks the tool up and goes to the matching Carry step, drags then
 * go to that tool's own method, and a release too early drops the tool and returns to the Take
 * step. A finished task leaves the Carry step, so the rest of the same drag has no effect, and a
 * later opening method sets the next step.
 */
#include "activities/newborn/birth/baby_born_view.h"

namespace quillobar {
using namespace birth;

// Activity is built before Layout, which adds its sprites to this object. The tools in the header
// come last, as they copy sprite pointers from Layout.
baby_born_view::baby_born_view() : Activity({.finale_time = 1.5s}), Layout{.layer = *this} {
  preload_sounds({"panel_come.mp3", "KWQ-clock-tick.mp3", "marker.mp3", "Breathing.mp3",
                  "crying-18.mp3", "laughs-50.mp3"});

  // These open by growing to their own size.
  cut.back()->set_scale(kHalfHeight);
  tongs_use->set_scale(kHalfHeight);
  // Starts at a tenth of its width. start_labour() later widens it to full size.
  body_part_3->set_scale({0.1, 1});

  add_hint_hand();
  hint_after(0.1s, kNeedleToArm);
}

void baby_born_view::press() {
  using enum Step;
  switch (step) {
    case TakeNeedle: return pick_up(needle, CarryNeedle, redRing);
    case TakeBandaid: return pick_up(bandaid, CarryBandaid, redRing);
    case TakeSyringe: return pick_up(syringe, CarrySyringe, redRing_2);
    case Inject: return inject();
    case TakeMask: return pick_up(mask, CarryMask);
    case TakeDrape: return pick_up(drape, CarryDrape);
    case ZoomIn: return zoom_in();
    case TakeMarker: return pick_up(marker, CarryMarker, Markerline_2);
    case TakeScalpel: return pick_up(scalpel, CarryScalpel);
    // Does not go straight to pick_up(), because the tongs may still be sliding in and have to be
    // stopped first.
    case TakeTongs: return take_tongs();
    case SpreadTongs: return spread_tongs();
    case TakeLeftRetractor: return pick_up(left_retractor, CarryLeftRetractor);
    case TakeRightRetractor: return pick_up(right_retractor, CarryRightRetractor);
    case StartLabour: return start_labour();
    case FoldLeft: return fold_left();
    case FoldRight: return fold_right();
    case Swaddle: return swaddle();
    default: return;
  }
}

void baby_born_view::drag() {
  using enum Step;
  switch (step) {
    case CarryNeedle: return drag_needle();
    case CarryBandaid: return drag_bandaid();
    case CarrySyringe: return drag_syringe();
    case CarryMask: return drag_mask();
    case CarryDrape: return drag_drape();
    case CarryMarker: return drag_marker();
    case CarryScalpel: return drag_scalpel();
    case CarryTongs: return drag_tongs();
    case CarryLeftRetractor: return drag_left_retractor();
    case CarryRightRetractor: return drag_right_retractor();
    default: return;
  }
}

void baby_born_view::release() {
  using enum Step;
  switch (step) {
    case CarryNeedle: return drop(needle, TakeNeedle, redRing);
    case CarryBandaid: return release_bandaid();
    case CarrySyringe: return release_syringe();
    case CarryMask: return drop(mask, TakeMask);
    case CarryDrape: return drop(drape, TakeDrape);
    case CarryMarker: return drop(marker, TakeMarker, Markerline_2);
    case CarryScalpel: return drop(scalpel, TakeScalpel);
    case CarryTongs: return drop(tongs, TakeTongs);
    case CarryLeftRetractor: return drop(left_retractor, TakeLeftRetractor);
    case CarryRightRetractor: return drop(right_retractor, TakeRightRetractor);
    // A tool already in place is not dropped: drag_tongs() sets SpreadTongs while the finger is
    // still down, so lifting it ends up here and the tongs stay in the cut.
    default: return;
  }
}

// --- What the tasks share ---

void baby_born_view::pick_up(const Tool& tool, Step carrying, Node* mark) {
  // A touch that misses the tool changes nothing, so the player can simply try again.
  if (!take(tool)) return;
  step = carrying;
  touch_lock = true;
  if (mark) mark->show();
}

void baby_born_view::drop(const Tool& tool, Step taking, Node* mark, const Retry& retry) {
  step = taking;
  let_go(tool, retry);
  if (mark) mark->hide();
}

void baby_born_view::end_task(const HintPath& next_hint) {
  step = Step::Waiting;
  hide_hint();
  // The path is set now so that the next opening method can call hint_after() with just a delay.
  set_hint_path(next_hint);
}

void baby_born_view::raise_over_tray(std::initializer_list<Node*> nodes, int by) const {
  // Relative to the tray, so larger values stack higher: baby_come() uses 2 for the baby and 10
  // for the hand.
  for (Node* node : nodes) node->set_z(baby_born_plat->z() + by);
}

void baby_born_view::bring_in(const Tool& tool, Vec2 place, Seconds delay) {
  // A tool with a panel, such as the scalpel, slides in as that panel; one without, such as the
  // tongs, slides in itself. The sound plays at once, even if the move is delayed.
  Sprite* at_rest = tool.panel ? tool.panel : tool.sprite;
  raise_over_tray({at_rest, tool.sprite});
  run(play_sound("panel_come.mp3"));
  at_rest->run(after(delay, move_to(place, 1s, Ease::BackInOut)));
}

void baby_born_view::clear_away(const Tool& tool) {
  // Needs a tool that has a panel, so not the tongs or the retractors. The 2 s match trace_line(),
  // where the tool in use vanishes after 1 s of stroke, 0.5 s of waiting and 0.5 s of going home.
  tool.panel->run(
      after(2s, appear(), wait(0.5s), play_sound("tool_fly_back.mp3"), fly_to(kToolOffstage)));
}

}  // namespace quillobar

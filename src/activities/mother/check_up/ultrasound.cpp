// Gel is spread on the belly, and the scanner strokes it until the baby shows on the monitor.
#include "activities/mother/check_up/mommy_check_up.h"

namespace quillobar {
namespace {
using namespace check_up;

constexpr Vec2 kSpout{-60, 20};  // from the finger
// The gel's opacities at which the squiggle becomes a smear, and the smear a film.
constexpr int kSmearAt = 110;
constexpr int kFilmAt = 210;

constexpr Rect kScanArea{.left = 345, .bottom = 146, .right = 506, .top = 257};
constexpr int kMovesInAScan = 150;
constexpr Vec2 kMonitorSparkle{610.8, 888.79};

/// What has strayed beyond a limit comes back to just inside it.
float held_between(float low, float high, float value) {
  // Between 345 and 506, for example, 340 becomes 346 and 510 becomes 505, while 345 itself stays.
  if (value < low) return low + 1;
  if (value > high) return high - 1;
  return value;
}

// Each axis is held on its own. A finger at (600, 200), past the right edge of the scan area, puts
// the scanner at (505, 200), where it still follows the finger up and down.
Vec2 held_inside(const Rect& area, Vec2 point) {
  return {held_between(area.left, area.right, point.x),
          held_between(area.bottom, area.top, point.y)};
}
}  // namespace

// --- The gel ---

void mommy_check_up::open_gel() {
  step = Step::TakeGel;
  lock_for(0.6s);
  hint_after(0.5s);
}

void mommy_check_up::spread_gel() {
  gel_bottle->set_position(touch_point);
  // When the spout touches no gel the opacity has not changed, so there is no picture to swap.
  if (gel.stroke(reach(probe, kSpout)) == 0) return;
  // Testing for equality works because the gel gains 1 at a time. A larger opacity_step could jump
  // over 110 or 210 and leave the old picture in place.
  if (belly_gel->opacity() == kSmearAt) belly_gel->set_image("Gel-2_Use.png");
  if (belly_gel->opacity() == kFilmAt) belly_gel->set_image("Gel-3_USe.png");
  if (!gel.is_done()) return;

  step = Step::Waiting;
  hide_hint();
  // With the step at Waiting, the coming lift no longer reaches drop, so the bottle has to be
  // stopped and put back from here.
  gel_tool.stop_working();
  burst("okicon.plist", belly_gel->position());
  chime_and_praise();
  gel_tool.put_back(0.5s);
  hand_over(&mommy_check_up::open_scan);
}

// --- The scan ---

void mommy_check_up::open_scan() {
  step = Step::TakeScanner;
  hint_after(0.5s, kScannerToBelly);
  unlock_after(0.3s);
}

void mommy_check_up::drag_scanner() {
  const bool placed = carry(scanner, {.targets = {Vec2{373.2, 172.17}, Vec2{435.6, 165.86}},
                                      .position = kScannerOnBelly,
                                      .hint = {{339.6, 151.44}, {331.2, 152.34}},
                                      .hint_delay = 0.2s,
                                      .next = Step::SwitchOnMonitor});
  if (placed) audio().play("coloring_selected.mp3");
}

void mommy_check_up::switch_on_monitor() {
  if (!touches(scanner)) return;

  step = Step::GripScanner;
  hide_hint();
  hint_after(0.4s, kStrokeUpBelly);
  audio().play("light.mp3");
  praise_after(0.1s);
  scan_view->show();
  lock_for(0.5s);
}

void mommy_check_up::scan() {
  scanner->set_position(held_inside(kScanArea, touch_point));
  scanner->set_z(belly_gel->z() + 10);
  if (!scanner->box().intersects(belly_gel->box())) return;

  scanning_tool.start_working();
  // The flag keeps later moves of the same stroke from starting the pulse again.
  if (!scan_pulsing) scan_view->run(forever(sequence(fade_to(150, 0.5s), fade_to(255, 0.5s))));
  scan_pulsing = true;
  // Only moves that overlap the gel get this far, and a lift does not reset the count: 100 moves,
  // a lift and 50 more bring up the baby.
  if (++scan_count == kMovesInAScan) show_baby();
}

void mommy_check_up::interrupt_scan() {
  scan_pulsing = false;
  drop(scanning_tool, Step::GripScanner);
}

void mommy_check_up::show_baby() {
  step = Step::Waiting;
  scanning_tool.stop_working();
  hide_hint();
  burst("okicon.plist", kMonitorSparkle);
  chime_and_praise();
  // The pulse never ends by itself and can be caught anywhere between 150 and 255, so full opacity
  // is set again after it is stopped.
  scan_view->stop_actions();
  scan_view->set_opacity(255);
  scan_view->set_image("Baby-Normal-View.png");
  // This is scanner_tool, not scanning_tool, whose home is on the belly.
  scanner_tool.put_back(0.5s);
  hand_over_directly(&mommy_check_up::finish);
}

void mommy_check_up::finish() {
  step = Step::Finished;
  hide_hint();
  end_particle();
}

}  // namespace quillobar

// The tape measures the belly up and across, and the cuff takes the blood pressure. Each is set
// down first, and does its work when it is tapped.
#include "activities/mother/check_up/mommy_check_up.h"

namespace quillobar {
namespace {
using namespace check_up;

constexpr int kTapeFrames = 4;
// This is the length of the second action in unroll: a 1.5 s wait, 4 frames of 0.1 s, a 0.5 s
// pause and 0.5 s on the way home make 2.9 s. A change to one has to be made in the other.
constexpr Seconds kTapeIsBack = 2.9s;

// The two actions run side by side, so the label vanishes at 2.4 s however long the throb goes on.
void show_reading(Label* reading, Action throb) {
  reading->set_opacity(255);
  reading->run(std::move(throb));
  reading->run(after(2.4s, vanish()));
}
}  // namespace

// --- The measuring tape ---

void mommy_check_up::open_tape() {
  step = Step::TakeVerticalTape;
  hint_after(0.5s);
}

void mommy_check_up::drag_vertical_tape() {
  carry(vertical_tape, {.targets = {Vec2{334.8, 242.48}, Vec2{321.6, 207.32}},
                        .position = {393.6, 224.45},
                        .hint = {{288, 202.82}, {262.8, 203.72}},
                        .next = Step::MeasureVertically});
}

void mommy_check_up::measure_vertically() {
  // A tap beside the tape changes nothing, and the step stays as it is for another try.
  if (!touches(vertical_tape)) return;

  // The next step is set while this tape is still out. The 3 s lock below outlasts the 2.9 s that
  // it needs to get back, which matters because both tapes share one home and one panel.
  step = Step::TakeHorizontalTape;
  show_reading(width_label, pulse(0.9));
  unroll(vertical_tape, "vertical_%d.png");
  hint_after(kTapeIsBack, kTapeBesideBelly);
  lock_for(3s);
}

void mommy_check_up::drag_horizontal_tape() {
  carry(horizontal_tape, {.targets = {Vec2{282, 301.07}, Vec2{308.4, 261.41}},
                          .position = {296.4, 336.23},
                          .hint = {{240, 277.63}, {225.6, 277.63}},
                          .next = Step::MeasureHorizontally});
}

void mommy_check_up::measure_horizontally() {
  if (!touches(horizontal_tape)) return;

  step = Step::Waiting;
  show_reading(height_label, pulse(0.6, 0.7));
  unroll(horizontal_tape, "horizontal_%d.png");
  // open_blood_pressure asks for its hint without naming a path, so the path has to be set before
  // it runs.
  set_hint_path(kCuffToArm);
  hand_over(&mommy_check_up::open_blood_pressure, 2.2s);
}

/// The tape runs out, snaps back, and returns to its shelf.
void mommy_check_up::unroll(Sprite* tape, std::string_view frames) {
  hide_hint();
  audio().play("button_touch.mp3");
  audio().play("tap.mp3");
  tape->run(animate(numbered(frames, 1, kTapeFrames), 0.1s));
  tape->run(after(1.5s, play_sound("tap.mp3"), animate(numbered(frames, kTapeFrames, 1), 0.1s),
                  wait(0.5s), move_to(kTapeHome, 0.5s), vanish()));
  tape_panel->run(after(kTapeIsBack, appear()));
}

// --- The blood pressure ---

void mommy_check_up::open_blood_pressure() {
  step = Step::TakeCuff;
  hint_after(0.5s);
  lock_for(0.6s);
}

void mommy_check_up::drag_cuff() {
  carry(bp_tool, {.targets = {Vec2{642, 503.89}, Vec2{664.8, 414.65}},
                  .position = {618, 463.32},
                  .hint = {{585.6, 448.9}, {565.2, 448}},
                  .next = Step::Pump});
}

void mommy_check_up::pump() {
  if (!touches(bp_tool)) return;

  step = Step::Waiting;
  hide_hint();
  set_hint_path(kGelToBelly);
  audio().play("blood_pressure_pumping.mp3");
  // 13 rounds of 2 frames at 0.2 s last 5.2 s, so the pumping is over when the cuff is put back at
  // 5.5 s.
  bp_tool->run(repeat(13, animate({"1-BP-Tool-Use-Press.png", "1-BP-Tool-Use-Norma.png"}, 0.2s)));
  praise_after(5s);
  cuff_tool.put_back(5.5s);
  hand_over(&mommy_check_up::open_gel, 5s);
}

}  // namespace quillobar

// The mother puts on cap and gown, has her temperature taken, and her heart listened to.
#include "activities/mother/check_up/mommy_check_up.h"

namespace quillobar {
namespace {
using namespace check_up;

constexpr std::array kHead{Vec2{477.6, 808.56}, Vec2{387.6, 777.92}};

constexpr Vec2 kThermometerTip{-150, 0};  // from the finger
constexpr std::array kMouth{Vec2{396, 622.87}, Vec2{406.8, 610.25}};
// The tip is 150 to the left of this, at x 400.8, and so rests between the two points of kMouth.
constexpr Vec2 kThermometerInMouth{550.8, 623.77};
constexpr Vec2 kMouthSparkle{402, 619.27};
constexpr Seconds kReadingTime = 3s;
constexpr int kFinalReading = 88;

constexpr Vec2 kChestPiece{90, 10};  // from the finger
constexpr std::array kHeart{Vec2{439.2, 511.1}, Vec2{430.8, 487.66}};
// Adding kChestPiece gives (420, 491.35), beside the points of kHeart.
constexpr Vec2 kStethoscopeOnChest{330, 481.35};
constexpr Seconds kListeningTime = 4s;
}  // namespace

// --- The cap and gown ---

void mommy_check_up::drag_cap() {
  cap_icon->set_position(touch_point);
  cap_icon->set_z(5);
  if (!cap_icon->box().contains_any(kHead)) return;

  step = Step::Waiting;
  hide_hint();
  set_hint_path(kThermometerToMouth);
  // The cap alone dresses her in both: cap and gown appear together, and her hair goes along with
  // the icon.
  for (Sprite* gone : {hair, cap_icon}) gone->hide();
  for (Sprite* worn : {gown_worn, cap_worn}) worn->show();
  burst("Back_Level_Button.plist", cap_worn->position());
  chime_and_praise();
  unlock_after(0.5s);
  hand_over(&mommy_check_up::open_thermometer);
}

// --- The thermometer ---

void mommy_check_up::open_thermometer() {
  step = Step::TakeThermometer;
  hint_after(0.2s);
}

void mommy_check_up::drag_thermometer() {
  thermometer->set_position(touch_point);
  // The tip counts, not the finger: a finger at (550, 620) puts it at (400, 620), by the mouth.
  if (!reach(probe, kThermometerTip).contains_any(kMouth)) return;

  step = Step::Waiting;
  hide_hint();
  set_hint_path(kStethoscopeToChest);
  thermometer->set_position(kThermometerInMouth);
  for (Label* reading : {temperature_label, degree_label}) reading->set_opacity(255);
  // Eighty-eight ticks of 0.03s take about 2.6s, so the count is through before kReadingTime ends.
  schedule_every(&mommy_check_up::label_count_store, 0.03s);
  run(sequence(loop_sound("targetDetected.mp3"), wait(kReadingTime), stop_all_sounds()));
  // Five pulses of 0.6s fill the 3s of kReadingTime; another reading time needs another number of
  // pulses.
  thermometer->run(repeat(5, sequence(scale_to(0.68, 0.3s), scale_to(kThermometerScale, 0.3s))));
  thermometer_tool.put_back(kReadingTime);
  burst_after(kReadingTime, "okicon.plist", kMouthSparkle);
  chime_and_praise_after(kReadingTime);
  // This is kReadingTime and 0.6s more, but it does not follow the constant.
  unlock_after(3.6s);
  hand_over(&mommy_check_up::open_stethoscope, 2.5s);
}

void mommy_check_up::label_count_store() {
  // The call that would show 89 stops the schedule instead, so 88 stays on the label.
  if (++temperature_count > kFinalReading) return unschedule(&mommy_check_up::label_count_store);
  temperature_label->set_text(std::to_string(temperature_count));
  // The label has no box and widens with its text, so it is placed anew after set_text(): going
  // from 9 to 10, it grows to the left.
  end_at(*temperature_label, kTemperatureEnd);
}

// --- The stethoscope ---

void mommy_check_up::open_stethoscope() {
  step = Step::TakeStethoscope;
  hint_after(0.3s);
}

void mommy_check_up::drag_stethoscope() {
  stethoscope->set_position(touch_point);
  if (!reach(probe, kChestPiece).contains_any(kHeart)) return;

  step = Step::Waiting;
  hide_hint();
  set_hint_path(kTapeBelowBelly);
  stethoscope->set_position(kStethoscopeOnChest);
  run(sequence(loop_sound("steotscope_heart_beat.mp3"), wait(kListeningTime), stop_all_sounds()));
  stethoscope_tool.put_back(kListeningTime);
  praise_after(kListeningTime);
  // Again 0.6s after the instrument is done, here kListeningTime.
  unlock_after(4.6s);
  hand_over(&mommy_check_up::open_tape, 2.5s);
}

}  // namespace quillobar

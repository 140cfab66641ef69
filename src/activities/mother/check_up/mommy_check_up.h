#pragma once

#include "activities/common/activity.h"
#include "activities/common/rubbing.h"
#include "activities/mother/check_up/layout.h"

namespace quillobar {

/// Level 2, the check-up: cap and gown, thermometer, stethoscope, measuring tape, blood pressure,
/// gel, and the scan that shows the baby.
class mommy_check_up final : public Activity, private check_up::Layout {
 public:
  static ScenePtr createScene() { return make_scene<mommy_check_up>(); }
  mommy_check_up();

 private:
  enum class Step {
    TakeCap,
    CarryCap,
    TakeThermometer,
    CarryThermometer,
    TakeStethoscope,
    CarryStethoscope,
    TakeVerticalTape,
    CarryVerticalTape,
    MeasureVertically,
    TakeHorizontalTape,
    CarryHorizontalTape,
    MeasureHorizontally,
    TakeCuff,
    CarryCuff,
    Pump,
    TakeGel,
    SpreadGel,
    TakeScanner,
    CarryScanner,
    SwitchOnMonitor,
    GripScanner,
    Scan,
    Finished,
    Waiting,
  };

  /// Where an instrument is set down on the mother, to wait there for a tap.
  struct Placement {
    /// The instrument snaps into place once its box holds either of these.
    std::array<Vec2, 2> targets;
    Vec2 position;
    TapHint hint;
    Seconds hint_delay = 0.3s;
    Step next;
  };

  void press() override;
  void drag() override;
  void release() override;

  void pick_up(const Tool& tool, Step next);
  void drop(const Tool& tool, Step next);
  /// Moves the instrument with the finger, and says whether it has snapped into place.
  bool carry(Sprite* instrument, const Placement& placement);

  // examination.cpp
  void drag_cap();
  void open_thermometer();
  void drag_thermometer();
  void label_count_store();
  void open_stethoscope();
  void drag_stethoscope();

  // measuring.cpp
  void open_tape();
  void drag_vertical_tape();
  void measure_vertically();
  void drag_horizontal_tape();
  void measure_horizontally();
  void unroll(Sprite* tape, std::string_view frames);
  void open_blood_pressure();
  void drag_cuff();
  void pump();

  // ultrasound.cpp
  void open_gel();
  void spread_gel();
  void open_scan();
  void drag_scanner();
  void switch_on_monitor();
  void scan();
  void interrupt_scan();
  void show_baby();
  void finish();

  Step step = Step::TakeCap;
  int temperature_count = 0;
  int scan_count = 0;
  bool scan_pulsing = false;

  SoundLoop gel_sound{"zel_rubbing_cream.mp3"};
  SoundLoop scan_sound{"targetDetected.mp3"};

  const Tool cap_tool{cap_icon, check_up::kCapHome, check_up::kCapToHead};
  const Tool thermometer_tool{thermometer, check_up::kThermometerHome,
                              check_up::kThermometerToMouth, thermometer_panel};
  const Tool stethoscope_tool{stethoscope, check_up::kStethoscopeHome,
                              check_up::kStethoscopeToChest, stethoscope_panel};
  const Tool vertical_tool{vertical_tape, check_up::kTapeHome, check_up::kTapeBelowBelly,
                           tape_panel};
  const Tool horizontal_tool{horizontal_tape, check_up::kTapeHome, check_up::kTapeBesideBelly,
                             tape_panel};
  const Tool cuff_tool{bp_tool, check_up::kCuffHome, check_up::kCuffToArm, bp_panel};
  const Tool gel_tool{gel_bottle, check_up::kGelHome, check_up::kGelToBelly, nullptr, &gel_sound};
  const Tool scanner_tool{scanner, check_up::kScannerHome, check_up::kScannerToBelly, scan_panel};
  /// The scanner again: while it scans, its home is on the belly.
  const Tool scanning_tool{scanner, check_up::kScannerOnBelly, check_up::kStrokeUpBelly, nullptr,
                           &scan_sound};

  const Rubbing gel{.tool = gel_tool, .targets = {belly_gel}, .opacity_step = 1, .done_at = 245};
};

}  // namespace quillobar

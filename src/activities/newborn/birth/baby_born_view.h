#pragma once

#include "activities/common/activity.h"
#include "activities/newborn/birth/layout.h"

namespace quillobar {

/// Level 3, the birth: make the mother ready, open the way with one toy instrument after another,
/// wait for the baby, and swaddle it.
class baby_born_view final : public Activity, private birth::Layout {
 public:
  static ScenePtr createScene() { return make_scene<baby_born_view>(); }
  baby_born_view();

 private:
  /// In the order of play. Whatever ends a task sets Waiting, so that it cannot be done twice
  /// while the hand-over is under way.
  enum class Step {
    Waiting,
    TakeNeedle,
    CarryNeedle,
    TakeBandaid,
    CarryBandaid,
    TakeSyringe,
    CarrySyringe,
    Inject,
    TakeMask,
    CarryMask,
    TakeDrape,
    CarryDrape,
    ZoomIn,
    TakeMarker,
    CarryMarker,
    TakeScalpel,
    CarryScalpel,
    TakeTongs,
    CarryTongs,
    SpreadTongs,
    TakeLeftRetractor,
    CarryLeftRetractor,
    TakeRightRetractor,
    CarryRightRetractor,
    StartLabour,
    FoldLeft,
    FoldRight,
    Swaddle,
  };

  void press() override;
  void drag() override;
  void release() override;

  /// Takes the tool if the touch is on it, and goes on to `carrying`. `mark` shows where it goes.
  void pick_up(const Tool& tool, Step carrying, Node* mark = nullptr);
  /// The tool was let go too early: it goes home, and the step back to `taking`.
  void drop(const Tool& tool, Step taking, Node* mark = nullptr, const Retry& retry = {});
  /// Ends a task, and lays out the way that the hand will show for the next.
  void end_task(const HintPath& next_hint);
  void raise_over_tray(std::initializer_list<Node*> nodes, int by = 1) const;
  /// Slides the next tool up onto the tray.
  void bring_in(const Tool& tool, Vec2 place = birth::kOnTray, Seconds delay = 0s);
  /// When a tool's work is done, its panel shows on the tray once more, and then leaves.
  static void clear_away(const Tool& tool);

  // preparation.cpp
  void drag_needle();
  void open_bandaid();
  void drag_bandaid();
  void release_bandaid();
  void open_syringe();
  void drag_syringe();
  void release_syringe();
  void inject();
  void open_mask();
  void drag_mask();
  void open_drape();
  void drag_drape();
  void zoom_in();

  // operation.cpp
  void open_marker();
  void drag_marker();
  void open_scalpel();
  void drag_scalpel();
  void trace_line(const Tool& tool, Action stroke, ProgressBar* line);
  void open_tongs();
  void take_tongs();
  void drag_tongs();
  void spread_tongs();
  void open_left_retractor();
  void drag_left_retractor();
  void open_right_retractor();
  void drag_right_retractor();

  // delivery.cpp
  void open_labour();
  void start_labour();
  void start_clock();
  void end_labour();
  void open_dressing();
  void baby_come();
  void fold_left();
  void fold_right();
  void fold(Sprite* corner, std::string_view rest_of_blanket, const TapHint& next_hint);
  void swaddle();

  Step step = Step::TakeNeedle;

  SoundLoop tick_sound{"KWQ-clock-tick.mp3"};
  SoundLoop crying_sound{"crying-18.mp3"};

  const Tool needle{nedal, birth::kNeedleHome, birth::kNeedleToArm};
  const Tool bandaid{bandaid_use_, birth::kToolHome, birth::kBandaidToArm, bandaid_panel};
  const Tool syringe{Injection_use_1, birth::kToolHome, {}, Injection_panel};  // has a tap hint
  const Tool mask{baby_born_mask_use, birth::kMaskHome, birth::kMaskToFace, baby_born_mask_panel};
  const Tool drape{baby_born_cloth_panel, birth::kOnTray, birth::kDrapeToBelly};
  const Tool marker{maker_use, birth::kToolHome, birth::kMarkerToLine, maker_panel};
  const Tool scalpel{scalpel_use, birth::kOnTray, birth::kScalpelToLine, scalpel_panel};
  const Tool tongs{tongs_use, birth::kOnTray, birth::kTongsToCut};
  const Tool left_retractor{cuter_use_l, birth::kOnTray, birth::kLeftRetractorToCut};
  const Tool right_retractor{cuter_use_r, birth::kOnTray, birth::kRightRetractorToCut};
};

}  // namespace quillobar

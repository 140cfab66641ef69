// The mother gets a drip, a bandaid, an injection and oxygen; then the drape is spread, and the
// view moves in on it.
#include "activities/newborn/birth/baby_born_view.h"

namespace quillobar {
namespace {
using namespace birth;

// Either point inside the dragged sprite's box counts as a hit, so the aim need not be exact.
constexpr std::array kVein{Vec2{154.8, 384}, Vec2{182.4, 384.9}};
constexpr Vec2 kNeedleInArm{168, 215.44};
constexpr Vec2 kNeedleSparkle{165.6, 385.8};
constexpr int kTrayOverTubes = 5;  // a z-order

constexpr std::array kNeedleMark{Vec2{153.6, 382.2}, Vec2{186, 382.2}};
constexpr Vec2 kBandaidOnArm{168, 379.49};
constexpr Vec2 kOutOfSight{2000, 2000};

constexpr TapHint kTapSyringeOnTray{{277.2, 111.77}, {265, 111.77}};
// With the finger at (500, 600) the tip is tested at (410, 530).
constexpr Vec2 kSyringeTip{-90, -70};  // from the finger
constexpr Vec2 kSyringeInArm{499.2, 572.39};
constexpr TapHint kTapSyringeInArm{{426, 553.46}, {415, 553.46}};

constexpr Vec2 kMaskPanelOnTray{326.4, 80.23};
constexpr std::array kFace{Vec2{338.4, 772.51}, Vec2{403.2, 769.8}};
constexpr Vec2 kMaskOnFace{301.2, 549.86};

constexpr std::array kBelly{Vec2{325.2, 492.17}, Vec2{410.4, 459.72}};
constexpr Vec2 kDrapeOnBelly{366, 472.34};
constexpr TapHint kTapDrape{{174, 466.93}, {166.8, 466.93}};
constexpr Vec2 kWindowCloseUp{384, 599.44};
}  // namespace

// --- The needle ---

void baby_born_view::drag_needle() {
  nedal->set_position(touch_point);
  if (!nedal->box().contains_any(kVein)) return;

  end_task(kBandaidToArm);
  redRing->hide();
  nedal->set_position(kNeedleInArm);
  // drag_mask later reads this z back and puts the mask one below it.
  baby_born_plat->set_z(kTrayOverTubes);
  burst(kSuccessBurst, kNeedleSparkle);
  audio().play("ouch.mp3");
  chime_and_praise();
  hand_over(&baby_born_view::open_bandaid);
}

// --- The bandaid ---

void baby_born_view::open_bandaid() {
  step = Step::TakeBandaid;
  bring_in(bandaid);
  // The hint comes first, and touch opens 0.1 s after it.
  hint_after(1.5s);
  unlock_after(1.6s);
}

void baby_born_view::drag_bandaid() {
  bandaid_use_->set_position(touch_point);
  if (!bandaid_use_->box().contains_any(kNeedleMark)) return;

  step = Step::Waiting;
  // Set ahead for open_syringe, whose show_hint_after names no position of its own.
  set_tap_hint(kTapSyringeOnTray);
  redRing->hide();
  bandaid_panel->set_position(kOutOfSight);
  bandaid_use_->set_position(kBandaidOnArm);
  burst(kSuccessBurst, kBandaidOnArm);
  chime_and_praise();
  hand_over(&baby_born_view::open_syringe);
}

void baby_born_view::release_bandaid() {
  drop(bandaid, Step::TakeBandaid, redRing);
  bandaid_use_->run(after(0.5s, appear()));  // unlike other tools, it stays in view on its panel
}

// --- The injection ---

void baby_born_view::open_syringe() {
  step = Step::TakeSyringe;
  bring_in(syringe);
  show_hint_after(1.5s);
  unlock_after(1.6s);
}

void baby_born_view::drag_syringe() {
  Injection_use_1->set_position(touch_point);
  // The finger holds the syringe away from its tip, so the test uses a probe at the tip, not the
  // sprite's whole box as the other drags here do.
  if (!reach(probe, kSyringeTip).intersects(redRing_2->box())) return;

  step = Step::Inject;
  // The hop lasts 0.5 s: the tap hint appears as it ends, and the tap that injects is accepted 0.1
  // s later.
  unlock_after(0.6s);
  tap_hint_after(0.5s, kTapSyringeInArm);
  audio().play("bubble_pop.mp3");
  Injection_use_1->set_position(kSyringeInArm);
  Injection_use_1->run(hop(40, 0.5s));
  redRing_2->hide();
  redRing_2->stop_actions();
}

void baby_born_view::release_syringe() {
  // The hint that drop would give is turned off, because the next line asks for a tap hint on the
  // tray instead.
  drop(syringe, Step::TakeSyringe, redRing_2, {.with_hint = false});
  tap_hint_after(0.5s, kTapSyringeOnTray);
}

void baby_born_view::inject() {
  // A tap elsewhere leaves the step at Inject, so the child can try again.
  if (!touches(Injection_use_1)) return;

  end_task(kMaskToFace);
  audio().play("injection_levels.mp3");
  run(after(0.5s, play_sound("ouch.mp3")));
  // Counted from the tap: the cry at 0.5 s, the new image at 1 s, and at 1.5 s the syringe flies
  // home as the praise comes; open_mask follows at 2 s.
  Injection_use_1->run(
      after(1s, change_image("Injection_use_2.png"), wait(0.5s), fly_to(syringe.home), vanish()));
  clear_away(syringe);
  praise_after(1.5s);
  hand_over(&baby_born_view::open_mask, 2s);
}

// --- The oxygen mask ---

void baby_born_view::open_mask() {
  step = Step::TakeMask;
  bring_in(mask, kMaskPanelOnTray);
  hint_after(1s);
  lock_for(1.1s);
}

void baby_born_view::drag_mask() {
  baby_born_mask_use->set_position(touch_point);
  if (!baby_born_mask_use->box().contains_any(kFace)) return;

  end_task(kDrapeToBelly);
  // One below the tray, which is 4 if the tray still has the 5 from drag_needle, so the tray
  // covers the mask where they overlap.
  baby_born_mask_use->set_z(baby_born_plat->z() - 1);
  baby_born_mask_use->set_position(kMaskOnFace);
  run(after(1s, play_sound("Breathing.mp3")));
  hand_over(&baby_born_view::open_drape);
}

// --- The drape ---

void baby_born_view::open_drape() {
  step = Step::TakeDrape;
  bring_in(drape);
  hint_after(1s);
  unlock_after(1.1s);
}

void baby_born_view::drag_drape() {
  baby_born_cloth_panel->set_position(touch_point);
  if (!baby_born_cloth_panel->box().contains_any(kBelly)) return;

  step = Step::ZoomIn;
  unlock_after(0.7s);
  tap_hint_after(0.5s, kTapDrape);
  audio().play("panel_come.mp3");
  baby_born_cloth_panel->set_position(kDrapeOnBelly);
  // The panel shrinks to nothing in 0.5 s, and baby_born_cloth_use appears at that moment in its
  // place; touch opens at 0.7 s, after the swap.
  baby_born_cloth_panel->run(together(hop(50, 0.5s), scale_to(0, 0.5s)));
  raise_over_tray({baby_born_cloth_use});
  baby_born_cloth_use->run(after(0.5s, appear()));
}

void baby_born_view::zoom_in() {
  if (!touches(baby_born_cloth_use)) return;

  end_task(kMarkerToLine);
  baby_born_cloth_use->hide();
  for (Sprite* worn : {nedal, bandaid_use_, baby_born_mask_use}) worn->run(after(0.5s, vanish()));
  audio().play("panel_come.mp3");
  baby_born_cloth_bg->show();
  // Both parts of the close-up zoom over the same 1 s; with unequal durations they would drift
  // apart as they grow.
  baby_born_cloth_bg->run(zoom_to(kCentre, 1, 1s));
  baby_born_cloth_cut_part_big->show();
  baby_born_cloth_cut_part_big->run(zoom_to(kWindowCloseUp, 1, 1s));
  hand_over(&baby_born_view::open_marker);
}

}  // namespace quillobar

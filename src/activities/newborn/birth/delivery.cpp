// A stopwatch ticks away the labour, the midwife brings the baby, and three taps swaddle it.
#include "activities/newborn/birth/baby_born_view.h"

namespace quillobar {
namespace {
using namespace birth;

// The retractors part sideways from their places in the cut: the left goes from x 343.2 to 307.2,
// the right from 442.8 to 470.4, with their heights unchanged.
constexpr Vec2 kLeftRetractorPulled{307.2, 516.51};
constexpr Vec2 kRightRetractorPulled{470.4, 449.8};
constexpr Vec2 kWatchOnStage{307.2, 516.51};
constexpr Vec2 kWatchGone{-1000, 516.51};
constexpr Vec2 kBabySparkle{376.8, 423.66};

// Baby, hand and blanket wait at these heights exactly 1000 to the right, so they come in level.
constexpr Vec2 kBabyArrived{379.2, 523.72};
constexpr Vec2 kHandArrived{496.8, 375.89};
constexpr Vec2 kBlanketArrived{363.6, 360.56};
constexpr Vec2 kSwaddled{367.2, 354.25};

constexpr TapHint kTapLeftCorner{{84, 424.56}, {70, 424.56}};
constexpr TapHint kTapRightCorner{{554.4, 486.76}, {544, 486.76}};
constexpr TapHint kTapFootOfBlanket{{297.6, 146.03}, {285, 146.03}};
}  // namespace

// --- The labour ---

void baby_born_view::open_labour() { step = Step::StartLabour; }

void baby_born_view::start_labour() {
  // Either retractor will do; a touch elsewhere leaves the step as it is.
  if (!touches(cuter_use_r) && !touches(cuter_use_l)) return;

  step = Step::Waiting;
  hide_hint();
  audio().play("panel_come.mp3");
  body_part_3->run(scale_to(1, 1s));
  cuter_use_l->run(move_to(kLeftRetractorPulled, 1s));
  cuter_use_r->run(move_to(kRightRetractorPulled, 1s));
  raise_over_tray({baby_born_black_bg, watch});
  // The pull takes 1 s, the clock starts at 2 s and the labour ends at 7 s, so the watch is on for
  // 5 s.
  schedule_once(&baby_born_view::start_clock, 2s);
  schedule_once(&baby_born_view::end_labour, 7s);
  hand_over_directly(&baby_born_view::open_dressing);
}

void baby_born_view::start_clock() {
  baby_born_black_bg->show();
  audio().play("whoosh.mp3");
  // The flight and the first jump add up: the watch shoots past, and bounces back to its place.
  watch->run(move_to(kWatchOnStage, 0.7s, Ease::BackOut));
  watch->run(forever(jump_to(kWatchOnStage, 30, 1, 0.3s)));
  tick_sound.start();
  crying_sound.start();
}

void baby_born_view::end_labour() {
  // Ends the ticking and crying loops. It must come before the chime, which it would otherwise
  // silence too.
  audio().stop_all();
  chime_and_praise();
  add<Particles>(kBabySparkle, kBurst, "success.plist");
  // The jumping runs forever and would work against the flight off stage.
  watch->stop_actions();
  watch->run(after(0.3s, move_to(kWatchGone, 0.8s)));
  schedule_once(&baby_born_view::baby_come, 0.5s);
}

// --- The baby ---

void baby_born_view::open_dressing() {
  step = Step::FoldLeft;
  touch_lock = true;  // until the baby has come
}

void baby_born_view::baby_come() {
  for (Sprite* tool : {tongs_use, cuter_use_r, cuter_use_l}) tool->run(after(1s, vanish()));
  // The laughter stops at 2 s, just before touches open at 2.1 s, so this stop cannot cut off the
  // sound of the first fold.
  run(sequence(loop_sound("laughs-50.mp3"), wait(2s), stop_all_sounds()));
  tap_hint_after(2s, kTapLeftCorner);

  raise_over_tray({baby_born_baby, baby_born_cloth_l, baby_born_cloth_r}, 2);
  raise_over_tray({baby_born_hand}, 10);
  baby_born_baby->run(move_to(kBabyArrived, 1s));
  baby_born_hand->run(move_to(kHandArrived, 1s));
  baby_born_Cloth1->run(after(1s, move_to(kBlanketArrived, 1s)));
  // The blanket waits 1 s and moves for 1 s, so it lies still when the first tap is let in.
  unlock_after(2.1s);
}

void baby_born_view::fold_left() {
  // The whole blanket takes the tap, not just the corner that the hint points to.
  if (!touches(baby_born_Cloth1)) return;
  step = Step::FoldRight;
  fold(baby_born_cloth_l, "baby_born_Cloth5.png", kTapRightCorner);
}

void baby_born_view::fold_right() {
  if (!touches(baby_born_Cloth1)) return;
  step = Step::Swaddle;
  fold(baby_born_cloth_r, "baby_born_Cloth6.png", kTapFootOfBlanket);
}

/// A corner of the blanket leaves the picture under the baby, and shows on top of it.
void baby_born_view::fold(Sprite* corner, std::string_view rest_of_blanket,
                          const TapHint& next_hint) {
  // The lock keeps a quick double tap from making two folds, as the step has already moved on to
  // the next one. The new hint shows at 0.3 s, while touches are still shut.
  lock_for(0.6s);
  tap_hint_after(0.3s, next_hint);
  audio().play("coloring_selected.mp3");
  corner->show();
  baby_born_Cloth1->set_image(rest_of_blanket);
  burst("ZEL_LEVEL.plist", kBabySparkle, {});
}

void baby_born_view::swaddle() {
  if (!touches(baby_born_Cloth1)) return;

  step = Step::Waiting;
  // This is the last tap of the scene, so touches are not opened again.
  lock_for_good();
  hide_hint();
  baby_born_cloth_l->hide();
  baby_born_cloth_r->hide();
  baby_born_Cloth1->set_image("baby_born_Cloth4.png");
  baby_born_Cloth1->set_position(kSwaddled);
  baby_born_Cloth1->set_scale(0.98);
  // One above the baby, which baby_come() raised by 2, so the wrapped blanket covers it; the hand
  // at 10 stays on top.
  raise_over_tray({baby_born_Cloth1}, 3);
  schedule_once(&Activity::end_particle, 0.1s);
}

}  // namespace quillobar

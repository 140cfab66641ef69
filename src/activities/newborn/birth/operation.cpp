// In the close-up a line is drawn and traced, and tongs and two retractors open it to a glow.
#include "activities/newborn/birth/baby_born_view.h"

namespace quillobar {
namespace {
using namespace birth;

constexpr Look kSmallBurst{.scale = 0.8};
constexpr Vec2 kLineSparkle{386.4, 471.44};
constexpr Vec2 kCutSparkle{390, 492.17};

constexpr Vec2 kMarkerTip{-110, 50};  // from the finger
constexpr std::array kStartOfGuide{Vec2{202.8, 504.79}, Vec2{201.6, 473.24}};
constexpr std::array kMarkerStroke{Vec2{306, 443.49}, Vec2{405.6, 428.17}, Vec2{477.6, 424.56},
                                   Vec2{675.6, 429.97}};

constexpr Vec2 kScalpelTip{80, 80};  // from the finger
constexpr std::array kStartOfLine{Vec2{199.2, 490.37}, Vec2{204, 472.34}};
constexpr std::array kScalpelStroke{Vec2{129.6, 410.14}, Vec2{495.6, 396.62}};

constexpr std::array kMiddleOfCut{Vec2{414, 530.03}, Vec2{423.6, 487.66}};
constexpr Vec2 kTongsInCut{550.8, 478.65};
constexpr TapHint kTapTongs{{531.6, 465.13}, {520, 465.13}};

constexpr std::array kUpperEdge{Vec2{385.2, 526.42}, Vec2{384, 509.3}};
constexpr Vec2 kLeftRetractorInCut{343.2, 516.51};
constexpr std::array kLowerEdge{Vec2{398.4, 460.62}, Vec2{405.6, 435.38}};
constexpr Vec2 kRightRetractorInCut{442.8, 449.8};
constexpr TapHint kTapRetractors{{340.8, 434.48}, {330, 434.48}};
}  // namespace

// --- The marker and the scalpel ---

// Unlike the other tools, it comes in with neither a sound nor a bounce.
void baby_born_view::open_marker() {
  step = Step::TakeMarker;
  raise_over_tray({maker_panel, maker_use});
  maker_panel->run(move_to(marker.home, 1s));
  hint_after(1s);
  lock_for(1.1s);
}

void baby_born_view::drag_marker() {
  maker_use->set_position(touch_point);
  if (!reach(probe, kMarkerTip).contains_any(kStartOfGuide)) return;

  end_task(kScalpelToLine);
  const auto [start, dip, middle, end] = kMarkerStroke;
  maker_use->set_position(start);
  trace_line(marker, sequence(move_to(dip, 0.3s), move_to(middle, 0.2s), move_to(end, 0.5s)),
             Markerline);
  Markerline_2->run(after(1.1s, vanish()));
  hand_over(&baby_born_view::open_scalpel, 1.5s);
}

void baby_born_view::open_scalpel() {
  step = Step::TakeScalpel;
  bring_in(scalpel, kOnTray, 1s);
  hint_after(2s);
  unlock_after(1.1s);
}

void baby_born_view::drag_scalpel() {
  scalpel_use->set_position(touch_point);
  if (!reach(probe, kScalpelTip).contains_any(kStartOfLine)) return;

  end_task(kTongsToCut);
  Markerline->hide();
  const auto [start, end] = kScalpelStroke;
  scalpel_use->set_position(start);
  trace_line(scalpel, move_to(end, 1s), red_line);
  red_line->run(after(2.1s, vanish()));
  cut[0]->run(after(2s, appear()));
  cut[1]->run(after(3.5s, appear()));
  hand_over(&baby_born_view::open_tongs, 2s);
}

/// The tool makes its stroke of one second by itself, and the line grows behind its tip.
void baby_born_view::trace_line(const Tool& tool, Action stroke, ProgressBar* line) {
  audio().play("marker.mp3");
  tool.sprite->run(sequence(std::move(stroke), wait(0.5s), move_to(tool.home, 0.5s), vanish()));
  line->run(after(0.1s, fill_to(100, 1s)));
  clear_away(tool);
  burst_after(1s, kSuccessBurst, kLineSparkle, kSmallBurst);
  chime_and_praise_after(1s);
}

// --- The tongs ---

void baby_born_view::open_tongs() {
  step = Step::TakeTongs;
  bring_in(tongs, kOnTray, 1s);
  hint_after(2s);
  unlock_after(1.1s);
}

// They can be caught while they still slide in, and the rest of that slide would push them off
// their place.
void baby_born_view::take_tongs() {
  if (!touches(tongs_use)) return;
  tongs_use->stop_actions();
  pick_up(tongs, Step::CarryTongs);
}

void baby_born_view::drag_tongs() {
  tongs_use->set_position(touch_point);
  if (!tongs_use->box().contains_any(kMiddleOfCut)) return;

  step = Step::SpreadTongs;
  unlock_after(0.5s);
  cancel_pending_hint();  // if they were caught early, it would displace this one
  tap_hint_after(0.3s, kTapTongs);
  tongs_use->set_position(kTongsInCut);
  burst(kSuccessBurst, kCutSparkle, kSmallBurst);
  chime_and_praise();
}

void baby_born_view::spread_tongs() {
  if (!touches(tongs_use)) return;

  end_task(kLeftRetractorToCut);
  audio().play("button_touch.mp3");
  const auto [slit, gap, opening] = cut;
  slit->hide();
  gap->hide();
  opening->show();
  for (Sprite* widening : {tongs_use, opening}) widening->run(scale_to(1, 1s));
  burst_after(1s, kSuccessBurst, kCutSparkle, kSmallBurst);
  chime_and_praise_after(1s);
  hand_over(&baby_born_view::open_left_retractor);
}

// --- The retractors ---

void baby_born_view::open_left_retractor() {
  step = Step::TakeLeftRetractor;
  bring_in(left_retractor);
  hint_after(1s);
  lock_for(1.1s);
}

void baby_born_view::drag_left_retractor() {
  cuter_use_l->set_position(touch_point);
  if (!cuter_use_l->box().contains_any(kUpperEdge)) return;

  end_task(kRightRetractorToCut);
  cuter_use_l->set_position(kLeftRetractorInCut);
  body_part_3->show();
  praise_after(0.1s);
  open_right_retractor();  // the pair is one task, with no gate between
}

void baby_born_view::open_right_retractor() {
  step = Step::TakeRightRetractor;
  raise_over_tray({cuter_use_r});
  cuter_use_r->run(
      after(0.5s, play_sound("panel_come.mp3"), move_to(kOnTray, 1s, Ease::BackInOut)));
  hint_after(1.5s);
  unlock_after(1.6s);
}

void baby_born_view::drag_right_retractor() {
  cuter_use_r->set_position(touch_point);
  if (!cuter_use_r->box().contains_any(kLowerEdge)) return;

  step = Step::Waiting;
  unlock_after(0.5s);
  tap_hint_after(0.3s, kTapRetractors);
  cuter_use_r->set_position(kRightRetractorInCut);
  praise_after(0.1s);
  hand_over_directly(&baby_born_view::open_labour);
}

}  // namespace quillobar

// Oil on three spots, the diaper, powder on the same three spots, and a cloth.
#include "activities/newborn/baby_care/baby_view.h"

namespace quillobar {
namespace {
using namespace baby_care;

constexpr int kBright = 255;
// A relative move, so each panel keeps its height and place in the column: from x 88.8, panel_2
// ends at -911.2.
constexpr Vec2 kOffToTheLeft{-1000, 0};

constexpr Vec2 kOilStream{-90, -70};  // from the finger
// The same height as the meter's own place, 744 by 653.52, so it leaves sideways.
constexpr Vec2 kMeterAway{1200, 653.52};

constexpr std::array kHips{Vec2{403.2, 296.56}, Vec2{452.4, 304.68}};
constexpr Vec2 kDiaperOn{393.6, 232.56};

// A spot's opacity says whether it still waits for powder.
constexpr int kOiled = 255;
// One below kOiled: a powdered spot looks the same until its fade begins, but it already fails the
// == kOiled tests, so it cannot be powdered twice.
constexpr int kPowdered = 254;
constexpr Vec2 kPowderFall{-70, -70};  // from the finger
constexpr std::array kShakingPoints{Vec2{429.6, 478.65}, Vec2{490.8, 450.7}, Vec2{444, 428.17}};

constexpr Vec2 kShoulder{480, 378.59};
constexpr Vec2 kClothLanding = kBody - Vec2{0, 30};
}  // namespace

// --- The oil ---

void baby_view::take_oil() {
  if (take_and_lock(oil)) step = Step::CarryOil;
}

// The stream shows at the first stroke with a result above zero and stays on through later moves
// without one. The rest of the method runs once massage reports that it is done.
void baby_view::drag_oil() {
  oil_bottle_use->set_position(touch_point);
  if (massage.stroke(reach(probe, kOilStream)) > 0) oil_ues_->show();
  if (!massage.is_done()) return;

  step = Step::Waiting;
  hide_hint();
  oil_ues_->hide();
  oil.stop_working();
  progress.fill_and_leave(0.5s, kMeterAway);
  oil.put_back(0.5s);
  // Waits a full second, so the two panels change brightness after the half-second moves above.
  run(after(1s, call([this] {
              oil_bottle_panel->set_opacity(kDim);
              daipar_panel->set_opacity(kBright);
            })));
  hand_over(&baby_view::open_diaper);
}

void baby_view::finish_spot(const Sprite& spot) {
  oil_sound.pause();
  burst("okicon.plist", spot.position());
  chime_and_praise();
}

void baby_view::release_oil() {
  step = Step::TakeOil;
  // The hint comes back only while the meter is still at 0. After some progress the bottle goes
  // home without it.
  let_go(oil, {.with_hint = progress.bar->percent() == 0});
}

// --- The diaper ---

void baby_view::open_diaper() {
  step = Step::TakeDiaper;
  hint_after(0.5s, diaper.hint);
  unlock_after(0.6s);
}

void baby_view::take_diaper() {
  if (take_and_lock(diaper)) step = Step::CarryDiaper;
}

void baby_view::drag_diaper() {
  daipar->set_position(touch_point);
  // One hip point inside the diaper's box is enough. The diaper then snaps to kDiaperOn, however
  // roughly it was placed.
  if (!daipar->box().contains_any(kHips)) return;

  step = Step::Waiting;
  hide_hint();
  flower->hide();
  daipar->set_position(kDiaperOn);
  burst("okicon.plist", kDiaperOn);
  chime_and_praise();
  daipar_panel->set_opacity(kDim);
  daipar_panel->show();
  hand_over(&baby_view::open_powder);
}

void baby_view::release_diaper() {
  step = Step::TakeDiaper;
  let_go(diaper);
}

// --- The powder ---

void baby_view::open_powder() {
  step = Step::TakePowder;
  powder_panel->set_opacity(kBright);
  hint_after(0.2s, powder.hint);
  unlock_after(0.5s);
}

// Rings appear just on spots whose opacity is exactly 255. A spot at 254, or already faded to 0,
// gets none, so a second try points at what is left.
void baby_view::take_powder() {
  if (!take_and_lock(powder)) return;
  step = Step::CarryPowder;
  for (std::size_t spot = 0; spot < drop.size(); ++spot) {
    redRing[spot]->set_visible(drop[spot]->opacity() == kOiled);
  }
}

void baby_view::drag_powder() {
  powde_use->set_position(touch_point);
  // The scale is set before reach() measures the probe, which the oil step uses as well.
  probe->set_scale(0.6);
  const Rect fall = reach(probe, kPowderFall);

  // The spots are so close that a move can meet several. They share one shake and one way home.
  const int powdered_before = powder_count;
  for (std::size_t spot = 0; spot < drop.size(); ++spot) {
    if (drop[spot]->opacity() == kOiled && fall.intersects(drop[spot]->box())) powder_spot(spot);
  }
  if (powder_count == powdered_before) return;

  step = Step::Waiting;
  shake_powder();
  // The last spot leaves here, before the lines that would set TakePowder again and unlock touches
  // while the panels are leaving.
  if (powder_count == std::ssize(drop)) return finish_powder();
  // The step is back at 2 s and touches open at 2.1 s, so the first new touch already finds
  // TakePowder.
  run(after(2s, call([this] { step = Step::TakePowder; })));
  unlock_after(2.1s);
}

// The sounds stop at 1.3 s and the praise starts at 1.5 s, so it is not cut off. When one move
// meets two spots this runs twice, and the bottle shakes over the later one.
void baby_view::powder_spot(std::size_t spot) {
  ++powder_count;
  audio().play("powder.mp3");
  run(after(1.3s, stop_all_sounds()));
  chime_and_praise_after(1.5s);
  drop[spot]->set_opacity(kPowdered);
  drop[spot]->run(after(0.3s, fade_to(0, 1s)));
  burst_after(0.3s, "powderDust.plist", kSpots[spot], {.scale = 0.8}, 1s);
  powde_use->set_position(kShakingPoints[spot]);
}

void baby_view::shake_powder() {
  hide_rings();
  // Two rounds of 0.3 s down and 0.3 s up take 1.2 s, which fits into the 1.5 s given to
  // put_back().
  powde_use->run(repeat(2, sequence(scale_to(0.9, 0.3s), scale_to(1, 0.3s))));
  powder.put_back(1.5s);
}

void baby_view::finish_powder() {
  hide_hint();
  run(after(2s, call([this] { powder_panel->set_opacity(kDim); })));
  run(after(2.5s, play_sound("tool_fly_back.mp3"), wait(1s), play_sound("panel_come.mp3")));
  // The slide starts at 2.5 s and lasts 0.5 s, so it is over at the 3 s given to hand_over().
  for (Sprite* part : {panel_2, oil_bottle_panel, daipar_panel, powder_panel}) {
    part->run(after(2.5s, move_by(kOffToTheLeft, 0.5s)));
  }
  hand_over(&baby_view::open_cloth, 3s);
}

void baby_view::release_powder() {
  step = Step::TakePowder;
  hide_rings();
  let_go(powder, {.with_hint = powder_count == 0, .hint_delay = 0.2s});
}

void baby_view::hide_rings() {
  for (Sprite* ring : redRing) ring->hide();
}

// --- The cloth ---

void baby_view::open_cloth() {
  step = Step::TakeCloth;
  // finish_powder() pushed panel_2 off to the left. The target is absolute, so it returns exactly
  // to its place.
  panel_2->run(move_to(kPanelHome, 1s));
  cloth_tool_panel->run(move_to(kClothHome, 1s));
  hint_after(1s, folded_cloth.hint);
  unlock_after(1.1s);
}

void baby_view::take_cloth() {
  if (!take_and_lock(folded_cloth)) return;
  step = Step::CarryCloth;
  cloth_tool_panel->set_opacity(kBright);
}

void baby_view::drag_cloth() {
  cloth_tool_panel->set_position(touch_point);
  if (!cloth_tool_panel->box().contains(kShoulder)) return;

  step = Step::DressUp;
  cloth_tool_panel->set_position(kBody);
  // The cloth shrinks to nothing while it hops to a point 30 below kBody. At the same 1 s the worn
  // cloth appears and the diaper vanishes, which makes it look like one change.
  cloth_tool_panel->run(together(jump_to(kClothLanding, 80, 1, 1s), scale_to(0, 1s)));
  cloth->run(after(1s, appear()));
  daipar->run(after(1s, vanish()));
  chime_and_praise_after(1s);
  burst_after(1s, "Back_Level_Button.plist", kBody, {.scale = 0.8});
  panel_2->run(after(1.5s, play_sound("tool_fly_back.mp3"), move_by(kOffToTheLeft, 0.5s)));
  // panel_2 is gone at 1.5 s plus 0.5 s, so kPanelHome is free when the decoration panel moves
  // there at 2.5 s.
  schedule_once(&baby_view::decoration_come, 2.5s);
}

void baby_view::release_cloth() {
  step = Step::TakeCloth;
  let_go(folded_cloth);
  run(after(0.5s, call([this] { cloth_tool_panel->set_opacity(kDim); })));
}

}  // namespace quillobar

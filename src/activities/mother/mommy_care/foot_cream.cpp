// A close-up of her leg opens, and a hand rubs cream in until the bar is full.
#include "activities/common/items.h"
#include "activities/mother/mommy_care/mommy_care_view.h"

namespace quillobar {
namespace {
using namespace mommy_care;

constexpr Vec2 kHandRest{573.6, 249.7};
constexpr Vec2 kOffStage{900, 0};     // from the hand's rest
constexpr Vec2 kFingertips{-14, 35};  // from the finger
constexpr HintPath kHandToLeg{{513.6, 219.9}, {249.6, 457.9}};
constexpr TapHint kTapBowl{{224.4, 355.2}, {214, 355.2}};

constexpr int kHitsNeeded = 200;
// One hit is worth 100 / 200 = 0.5 percent, so the hit that ends the task is also the one that
// completes the bar.
constexpr float kPercentPerHit = 100.f / kHitsNeeded;

/// It tickles from each of these hits on, for ten more.
constexpr std::array kTickles{50, 90, 140, 180};

// Both ends count: the first stretch is hits 50 to 60, and hit 61 is quiet again.
bool tickles(int hit) {
  return std::ranges::any_of(kTickles, [hit](int from) { return from <= hit && hit <= from + 10; });
}

// The final fade is more than looks: opacity 254 is Use::Wanted, which take_cream_hand() checks
// for. The hand therefore comes to rest first, and can be taken again once the fade has got there,
// 0.7 s in all.
Action come_to_rest() {
  return sequence(move_to(kHandRest, 0.5s), fade_to(static_cast<int>(Use::Wanted), 0.2s));
}
}  // namespace

void mommy_care_view::open_leg_view() {
  if (!touches(cream_tube)) return;

  cream_step = CreamStep::TakeHand;
  // The zoom takes 1 s and come_to_rest() 0.7 s, so the lock of 1.8 s ends just after the hand is
  // ready.
  lock_for(CloseUp::kZoom + 0.8s);
  hide_hint();
  hint_after(2s, kHandToLeg);
  mark(cream_tube, ItemState::Held);
  dim_overlay->show();
  audio().play("panel_come.mp3");
  leg_view->run(scale_to(1, CloseUp::kZoom));
  cream_hand->run(after(CloseUp::kZoom, appear(), come_to_rest()));
}

void mommy_care_view::take_cream_hand() {
  if (!touches(cream_hand) || !is(cream_hand, Use::Wanted)) return;

  cream_step = CreamStep::Rub;
  touch_lock = true;
  hide_hint();
  mark(cream_hand, Use::Taken);
  cream_hand->set_position(touch_point);
}

// One drag event scores a hit for each spot under the fingertips, so up to three at once. A spot
// shows just while it is touched.
void mommy_care_view::rub_cream() {
  cream_hand->set_position(touch_point);
  const Rect fingertips = reach(cream_probe, kFingertips);
  for (Sprite* spot : cream_spots) {
    spot->set_visible(fingertips.intersects(spot->box()));
    if (!spot->visible()) continue;

    cream_progress->raise(kPercentPerHit);
    if (tickles(++cream_hits)) schedule_once(&mommy_care_view::laugh, 0.1s);
    // The count is compared after every single hit, not after the loop, so it can't step over 200
    // when several spots are touched together.
    if (cream_hits == kHitsNeeded) return end_cream();
  }
}

void mommy_care_view::release_cream_hand() {
  cream_step = CreamStep::TakeHand;
  // Slightly longer than the 0.7 s of come_to_rest(), so that a press finds the hand marked as
  // wanted.
  unlock_after(0.8s);
  hide_hint();
  hint_after(0.6s, kHandToLeg);
  audio().play("return_tool.mp3");
  cream_hand->run(come_to_rest());
}

// The close-up stays open while the hand leaves: 0.5 s back to rest, 0.2 s of pause and 0.5 s off
// the stage. Then the call at the end of the sequence shuts it.
void mommy_care_view::end_cream() {
  cream_step = CreamStep::Waiting;
  cancel_pending_hint();  // it would displace the one at the bowl
  set_tap_hint(kTapBowl);
  cream_hand->run(sequence(move_to(kHandRest, 0.5s), wait(0.2s), move_by(kOffStage, 0.5s), vanish(),
                           call([this] { close_leg_view(); })));
}

void mommy_care_view::close_leg_view() {
  audio().play("panel_come.mp3");
  leg_view->run(scale_to(0, CloseUp::kZoom));
  dim_overlay->hide();
  hand_over(&mommy_care_view::open_salad);
}

}  // namespace quillobar

/*
 * Plays the bath from the tap to the steamer and checks how much rubbing each task takes, what
 * sounds, and what is left on view. The finish of a task is recognised by its chime, so the
 * helpers compare chime counts instead of looking into the scene. The long run covers the whole
 * order of tasks; the later tests take up single moments, such as a tool caught on its way home or
 * taken again after its task is done. Several of them close the gate, because a lift or a tap can
 * then come before the next task has begun.
 */
#include "activities/mother/mom_bath/layout.h"
#include "support/play_through.h"
#include "support/shortcuts.h"

namespace quillobar {
namespace {
using mom_bath::kBubbles;
using mom_bath::kShowerRose;

// One handle serves three tasks: rinsing the mask, wetting the hair and rinsing the lather.
constexpr auto kShower = "mom_bath_shower_panel.png";
constexpr Vec2 kFace{314, 740};
constexpr Vec2 kPauseButton{45, 941};

// Counts since the start or the last forget_events(). The mask gives the first chime of a full run
// and the steamer the seventh.
int tasks_chimed(const Child& child) { return child.times_heard("coloring_selected.mp3"); }

/// Rubs until the task chimes, and gives the moves it took.
int moves_to_finish(Child& child, Vec2 spot) {
  // The count so far is the baseline, so earlier tasks do not matter. The move that brings the
  // chime is counted too. The limit of 1000 turns a task that never ends into a failed expectation
  // instead of an endless loop.
  const int before = tasks_chimed(child);
  int moves = 0;
  for (; tasks_chimed(child) == before && moves < 1000; ++moves) child.move(spot);
  return moves;
}

// Both ends of the range are included. The offset is from the finger to the part of the tool that
// works: with the finger at bubble minus offset, that part lies on the bubble. The bare hand needs
// none.
void rub_bubbles(Child& child, Vec2 offset, int first, int last) {
  for (int i = first; i <= last; ++i) child.rub(kBubbles[i] - offset, 67);
}

int bubbles_seen() { return Child::count_seen("bubbleSpa.png"); }

// Both halves matter, as the percentage can be read whether or not the bar is on view.
bool bar_is_empty_and_in_view() {
  const ProgressBar& bar = *Child::all<ProgressBar>().front();
  return bar.percent() == 0 && Child::sees(bar);
}

/// The flowers scattered, and the face mask's brush in hand.
void take_the_mask_brush(Child& child) {
  // Returns with the finger still down, so the caller can rub at once and has to lift it.
  scatter_the_flowers(child);
  child.take_what_the_hint_shows();
}

// Adds the routine shared by the tasks that are rubbed at one spot, with the two takes of the tool
// that each of them gets.
class MomBathPlay : public PlayThrough {
 protected:
  /// Follows the hint, with a break half way, and expects the task to take exactly `moves`.
  void rub_as_hinted(const std::string& shot, const char* handle, const char* loop, int moves) {
    child.wait_for_hint();
    let_go_too_early(handle, {-40, -60});
    const Vec2 spot = child.take_what_the_hint_shows();
    // Holding the tool makes no sound; its loop starts only with the rubbing.
    EXPECT_THAT(Child::loops(), IsEmpty()) << shot;
    child.rub(spot, 150);
    EXPECT_THAT(Child::loops(), ElementsAre(loop)) << shot;
    snapshot(shot);
    child.up();

    child.take_what_the_hint_shows();
    // Work done before the lift has to be kept. For 238 moves, 88 are left after the first 150;
    // had the lift undone them, the sum would be 388. The total must be above 150, or the task
    // would end in the first rub.
    EXPECT_EQ(150 + moves_to_finish(child, spot), moves) << shot;
    EXPECT_THAT(Child::loops(), IsEmpty()) << shot;
    child.up();
  }
};
INSTANTIATE_TEST_SUITE_P(, MomBathPlay, kAllConditions);

TEST_P(MomBathPlay, FromTheTapToTheLevelCompleteView) {
  child.open_level(6);
  child.wait_for_hint();
  snapshot("6-bath-00-tap");
  // Without a hint the tap lands on the origin, and a later expectation fails, rather than an
  // empty optional being read.
  child.tap(Child::fingertip().value_or(Vec2{}));
  child.wait(2s);
  child.tap("nul_up.png");  // too early: the tub is not full
  snapshot("6-bath-01-filling");
  // The water still runs, so the early tap on the closing handle did nothing.
  EXPECT_THAT(Child::loops(), ElementsAre("tap_water_sound.mp3"));
  child.wait_for_hint();
  child.tap(Child::fingertip().value_or(Vec2{}));
  EXPECT_THAT(Child::loops(), IsEmpty());

  child.wait_for_hint();
  snapshot("6-bath-02-flowers");
  let_go_too_early("flower_panel.png", {-100, 50});
  child.slide_to(child.take_what_the_hint_shows());
  child.up();
  child.wait(1.5s);
  snapshot("6-bath-03-flowers-falling");

  rub_as_hinted("6-bath-04-mask", "mask_brush_panel.png", "broom1.mp3", 238);
  EXPECT_EQ(Child::sprite("mask.png").opacity(), 255);
  rub_as_hinted("6-bath-05-mask-rinse", kShower, "shower_new_1.mp3", 238);
  EXPECT_FALSE(Child::sees("mask.png"));
  rub_as_hinted("6-bath-06-wetting", kShower, "shower_new_1.mp3", 238);

  child.wait_for_hint();
  let_go_too_early("shampoo_bootle_panel.png", {-40, -60});
  child.slide_to(child.take_what_the_hint_shows());
  child.up();
  child.wait(0.9s);
  snapshot("6-bath-07-shampoo");

  child.wait_for_hint();
  child.wait(0.8s);  // the hand is still coming in
  snapshot("6-bath-08-soap-hand");
  EXPECT_EQ(child.times_heard("Dorvan_drop.mp3"), 3);
  let_go_too_early("hand_2.png", {100, 100});
  child.take_what_the_hint_shows();
  rub_bubbles(child, {}, 0, 8);
  snapshot("6-bath-09-lather");
  // Nine bubbles before the picture and sixteen after it make the 25 expected below.
  rub_bubbles(child, {}, 9, 24);
  child.up();
  EXPECT_EQ(bubbles_seen(), 25);

  // A lift under the closed gate brings the old hint back for a while.
  child.wait_until([this] { return !child.continue_if_asked() && bar_is_empty_and_in_view(); });
  // Only the open gate lets this be checked at once, since under the closed one the old hint may
  // still show.
  if (GetParam().gate == Gate::Open) {
    EXPECT_FALSE(Child::sees("hand_2.png"));
  }
  child.wait_for_hint();
  snapshot("6-bath-10-lathered");
  let_go_too_early(kShower, {-40, -60});
  child.take_what_the_hint_shows();
  rub_bubbles(child, kShowerRose, 0, 6);
  snapshot("6-bath-11-lather-rinse");
  rub_bubbles(child, kShowerRose, 7, 24);
  child.up();
  EXPECT_EQ(bubbles_seen(), 0);
  EXPECT_FALSE(Child::sees("hair_water.png"));

  // The question has to be answered here, or the steamer's hint would not be waited for in a scene
  // that can go on.
  if (GetParam().gate == Gate::Closed) {
    child.wait_until([this] { return child.continue_if_asked(); });
    child.wait(1.1s);
  }
  rub_as_hinted("6-bath-12-steamer", "steamer_panel.png", "VKQSteam.mp3", 190);
  EXPECT_FALSE(Child::sees("Progress_Bar_mommy.png"));
  child.wait(1.5s);
  snapshot("6-bath-13-finale");
  EXPECT_THAT(child.wait_until(Child::sees_level_complete), IsAbout(0.5s + 3.3s));
  EXPECT_EQ(tasks_chimed(child), 7);
  EXPECT_EQ(child.times_heard("cheer.mp3"), 1);
}

TEST(MomBath, ClosingTheTapTwiceHandsOverTwiceButOpensOnlyTheFlowers) {
  Child child(usual_options(Gate::Closed));
  fill_the_tub(child);
  child.wait(1s);
  // Clears the record, so that what is found below comes from the second tap and not from filling
  // the tub.
  child.forget_events();
  child.tap("nul_up.png");
  EXPECT_THAT(child.names_of(Event::Kind::Host), testing::Not(IsEmpty()))
      << "the gate was asked again";

  child.slide_to(child.take_what_the_hint_shows());
  EXPECT_EQ(child.times_heard("chimes1.mp3"), 1);
}

TEST(MomBath, FlowersCaughtOnTheirWayBackStillGetHome) {
  Child child;
  fill_the_tub(child);
  child.wait_for_hint();
  child.drag("flower_panel.png", {100, 700});
  // The drag ends with a lift away from the target, which sends the flowers home; this tap catches
  // them in flight. The interrupted flight must still end at the same place.
  child.tap("flower_panel.png");
  child.wait(1s);
  EXPECT_THAT(Child::centre_of("flower_panel.png"), IsAt(672, 624.7));
}

TEST(MomBath, AFinishedBrushGoesHomeAgainButNeitherFinishesTwiceNorIsHeardAfterAPause) {
  Child child(usual_options(Gate::Closed));
  take_the_mask_brush(child);
  // Ten moves more than the task needs: the extra ones must not chime again.
  child.rub(kFace, 238 + 10);
  child.up();
  EXPECT_EQ(child.times_heard("return_tool.mp3"), 1);
  child.wait(0.7s);
  child.drag("mask_brush_panel.png", kFace);
  EXPECT_EQ(tasks_chimed(child), 1);

  child.wait_for_hint();
  // The finished brush was used once more above, so a pause and return would show if its loop or
  // its picture in use had been left behind.
  child.tap(kPauseButton);
  child.wait(2s);
  child.tap("zq_setting_Resume.png");
  child.wait_for_scene("mom_bath_view");
  EXPECT_THAT(Child::loops(), IsEmpty());
  EXPECT_TRUE(Child::sees("mask_brush_panel.png"));
  EXPECT_FALSE(Child::sees("mask_brush_use.png"));
}

TEST(MomBath, AFinishedBrushThatIsTakenAgainAndNeverLetGoIsPutAwayForTheNextTool) {
  Child child(usual_options(Gate::Closed));
  take_the_mask_brush(child);
  child.rub(kFace, 238);
  child.up();
  child.wait(0.7s);
  child.down(Child::centre_of("mask_brush_panel.png"));
  child.move(kFace);
  // The finger stays down from here until the next tool is hinted at, so it is not a lift that
  // puts the brush away.
  child.wait(0.5s);
  EXPECT_TRUE(Child::sees("mask_brush_use.png"));

  child.wait_for_hint();
  EXPECT_FALSE(Child::sees("mask_brush_use.png"));
  EXPECT_TRUE(Child::sees("mask_brush_panel.png"));
  child.up();
}

TEST(MomBath, ALiftUnderTheGateAfterTheMaskRinseLeavesItsHintForTheWettingWhichStillWorks) {
  Child child(usual_options(Gate::Closed));
  take_the_mask_brush(child);
  child.rub(kFace, 238);
  child.up();

  child.wait_for_hint();
  const Vec2 on_the_face = child.take_what_the_hint_shows();
  EXPECT_EQ(moves_to_finish(child, on_the_face), 238);
  child.up();

  child.wait_for_hint();
  const Vec2 wetting_spot = child.take_what_the_hint_shows();
  // Both tasks use the shower at the same spot, so a hint left over from the rinse is still right
  // for the wetting. The full 238 moves show that no rinsing is credited to it.
  EXPECT_THAT(wetting_spot, IsAt(on_the_face.x, on_the_face.y));
  EXPECT_EQ(moves_to_finish(child, wetting_spot), 238);
  EXPECT_EQ(Child::sprite("hair_water.png").opacity(), 255);
}

TEST(MomBath, MovesAndALiftInTheSteamersLastFrameFinishItOnce) {
  Child child;
  child.open_level(6);
  Autoplay autoplay(child);
  while (tasks_chimed(child) < 6) autoplay.step();
  child.take_what_the_hint_shows();
  // The steamer needs 190 moves, so ten of these arrive after it has finished, followed by the
  // lift.
  for (int move = 0; move < 200; ++move) child.touch(TouchPhase::Moved, kFace);
  child.up();

  child.wait_until(Child::sees_level_complete);
  EXPECT_EQ(tasks_chimed(child), 7);
  EXPECT_EQ(child.times_heard("cheer.mp3"), 1);
  EXPECT_FALSE(Child::fingertip());
}

TEST(MomBath, ItsRoutineFinishesItThoughTouchesAreCancelledOnEveryTool) {
  Child child(usual_options(Gate::Closed));
  child.open_level(6);
  Autoplay autoplay(child);
  // Each round grabs every handle, whether or not its turn has come, and cancels the touch before
  // the routine goes on for eight steps. The limit of 40 rounds keeps a stuck level from looping
  // for ever.
  for (int round = 0; round < 40 && tasks_chimed(child) < 7; ++round) {
    for (const char* handle : {"flower_panel.png", "mask_brush_panel.png", kShower,
                               "shampoo_bootle_panel.png", "hand_2.png", "steamer_panel.png"}) {
      child.down(Child::centre_of(handle));
      child.move({600, 300});
      child.touch(TouchPhase::Cancelled, {600, 300});
    }
    for (int step = 0; step < 8; ++step) autoplay.step();
  }
  autoplay.finish_level();
}

}  // namespace
}  // namespace quillobar

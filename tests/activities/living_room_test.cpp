/*
 * Plays the living room as a child would, with fingers, waits and hints, and checks what is seen
 * and heard. One long run goes through litter, clothes, mopping, dusting and the remote in that
 * order, as each chore has to be finished before the hint for the next one comes. The shorter
 * tests each go straight to one situation and need no snapshots. Progress lives in the running
 * scene, so a step relies on the ones before it.
 */
#include "app/stagecraft.h"
#include "engine/scene/progress_bar.h"
#include "support/housework.h"
#include "support/play_through.h"

namespace quillobar {
namespace {
using namespace housework;

constexpr auto kLitter = "room_cleaning_dust_%d.png";
constexpr auto kClothes = "room_cleaning_cloth_%d.png";
constexpr auto kSpills = "room_cleaning_water_%d.png";
constexpr auto kDustySpots = "room_cleaning_dusting_%d.png";
constexpr auto kDustbin = "room_cleaning_dustbin_F.png";
constexpr auto kBasket = "room_cleaning_basket_F.png";
constexpr Vec2 kLeftArrow{338, 417};
constexpr Vec2 kRightArrow{424, 416};

// Reads the last bar in the list, so a bar has to exist already: call it once the remote is open.
float comfort() { return Child::all<ProgressBar>().back()->percent(); }

using LivingRoomPlay = PlayThrough;
INSTANTIATE_TEST_SUITE_P(, LivingRoomPlay, kAllConditions);

TEST_P(LivingRoomPlay, FromTheIntroToTheNextLevel) {
  child.open_level(8);
  child.wait(1.2s);
  snapshot("8-living-00-typing");
  // Litter dragged to the bin during the speech must not count, which the missing delivery sound
  // shows.
  child.drag("room_cleaning_dust_5.png", Child::centre_of(kDustbin));
  EXPECT_EQ(child.times_heard("item_dust.mp3"), 0) << "she is still speaking";
  child.wait(0.5s);
  snapshot("8-living-01-intro");

  child.wait_for_hint();
  snapshot("8-living-02-litter");
  EXPECT_TRUE(hint_points_at("room_cleaning_dust_8.png"));
  let_go_too_early("room_cleaning_dust_8.png", {-100, 100});
  tidy(child, kLitter, 3, kDustbin);
  child.wait(2.5s);
  snapshot("8-living-03-reminder");
  EXPECT_TRUE(Child::sees_particles("indication_particle.plist"));
  tidy(child, kLitter, 8, kDustbin);

  child.wait_for_hint();
  snapshot("8-living-04-clothes");
  EXPECT_TRUE(hint_points_at("room_cleaning_cloth_1.png"));
  // The hint shows the first cloth, but the second is taken here: the hint does not decide which
  // one can be picked up.
  let_go_too_early("room_cleaning_cloth_2.png", {100, 100});
  tidy(child, kClothes, 4, kBasket);
  snapshot("8-living-05-laundry");

  child.wait_for_hint();
  snapshot("8-living-06-mop");
  EXPECT_FALSE(Child::sees("room_cleaning_cloth_1.png")) << "it leaves with the basket";
  EXPECT_EQ(child.times_heard("magical_stars.mp3"), 1);
  let_go_too_early("mop.png", {-200, 0});
  // The argument runs first: it takes the mop and gives the spot to work at, and the rub then goes
  // on with the same finger.
  child.rub(child.take_what_the_hint_shows(), 100);
  snapshot("8-living-07-mopping");
  EXPECT_THAT(Child::loops(), ElementsAre("salting.mp3"));
  rub_clean(child, kSpills, kMopHead);
  child.rub(kCentre, 30);  // neither this nor the lift keeps the mop, or its hint
  child.up();

  child.wait_for_hint();
  snapshot("8-living-08-duster");
  EXPECT_FALSE(Child::sees("mop.png"));
  EXPECT_TRUE(hint_points_at("dust_remover.png"));
  child.wait(0.2s);
  let_go_too_early("dust_remover.png", {-200, 0});
  child.rub(child.take_what_the_hint_shows(), 100);
  snapshot("8-living-09-dusting");
  EXPECT_TRUE(Child::sees_particles("Update_dirtDust.plist"));
  rub_clean(child, kDustySpots, kDusterHead);
  child.up();

  // An answered question makes the condition false for that round, so the remote is looked for
  // only when nothing was asked.
  child.wait_until([&] { return !child.continue_if_asked() && Child::sees("remot_panel.png"); });
  child.wait(2s);
  snapshot("8-living-10-remote");
  EXPECT_TRUE(hint_points_at("remot_panel.png"));
  child.tap("remot_panel.png");
  child.wait_for_hint();
  snapshot("8-living-11-pop-up");
  EXPECT_TRUE(hint_points_at("arrow_left_M.png"));
  child.down(kRightArrow);
  // The finger stays down during this wait. The loop ends by itself after about 2.6 s, before the
  // lift.
  EXPECT_THAT(child.wait_until([] { return Child::loops().empty(); }), IsAbout(2.6s));
  snapshot("8-living-12-comfortable");
  child.up();

  EXPECT_THAT(child.wait_until([&] { return child.times_heard("cheer.mp3") > 0; }), IsAbout(3.5s));
  child.wait(1.2s);
  snapshot("8-living-13-finale");
  child.wait_until(Child::sees_level_complete);
  child.tap("zq_level_complete_Next.png");
  child.wait_for_scene("bag_pack_view");
}

TEST(LivingRoom, AnArrowBeepsOnceAndOnlyWhileItIsHeld) {
  Child child;
  open_the_remote(child);

  child.down(kRightArrow);
  // The second finger presses the other arrow while the first is held. One loop and a bar at 20
  // show that only the first press counts.
  child.down(kLeftArrow, 1);
  child.wait(1.1s);
  EXPECT_THAT(Child::loops(), ElementsAre("targetDetected.mp3"));
  child.up();
  child.up(1);
  child.wait(1s);
  EXPECT_THAT(Child::loops(), IsEmpty());
  EXPECT_NEAR(comfort(), 20, 1);

  // A hold of 1.1 s brought the bar to 20, and 0.6 s on the left arrow takes it back to 10. A
  // cancelled touch has to stop the beeping just as a lift does.
  child.down(kLeftArrow);
  child.wait(0.6s);
  child.touch(TouchPhase::Cancelled, kLeftArrow);
  child.wait(1s);
  EXPECT_THAT(Child::loops(), IsEmpty());
  EXPECT_NEAR(comfort(), 10, 1);
}

TEST(LivingRoom, AMopThatIsCaughtComingInStillGoesHome) {
  Child child;
  tidy_the_living_room(child);
  // Catches the mop on its way in, while it is still short of its resting place at x = 697.2.
  child.wait_until([] { return Child::centre_of("mop.png").x < 768; });
  child.tap("mop.png");
  child.wait(1s);
  EXPECT_THAT(Child::centre_of("mop.png"), IsAt(697.2, 140.62));
}

TEST(LivingRoom, ItsRoutineFinishesIt) {
  Child child(usual_options(Gate::Closed));
  child.open_level(8);
  Autoplay(child).finish_level();
}

}  // namespace
}  // namespace quillobar

/*
 * Plays the nursery through its cleaning and its decorating, and checks where things end up when
 * they are dropped, caught or tapped too soon. Cleaning comes in a fixed order, from litter and
 * toys to the picture frame, the floor and the mop, and only then do the decorating buttons
 * appear. The shorter tests look at items that must not be delivered by accident, at flights that
 * are interrupted, and at locked or quickly changed decorations.
 */
#include "app/stagecraft.h"
#include "support/catalogues.h"
#include "support/housework.h"
#include "support/play_through.h"

namespace quillobar {
namespace {
using namespace housework;

// The wait lets a panel or a picture settle, so that the next tap finds it in place.
void tap_and_wait(Child& child, std::string_view image) {
  child.tap(image);
  child.wait(1.2s);
}

using NurseryPlay = PlayThrough;
INSTANTIATE_TEST_SUITE_P(, NurseryPlay, kAllConditions);

TEST_P(NurseryPlay, FromTheLitterToTheLevelCompleteView) {
  child.open_level(5);
  child.wait_for_hint();
  snapshot("5-nursery-00-litter");
  EXPECT_TRUE(hint_points_at("dust_3.png"));
  child.tap("fream.png");  // not yet
  let_go_too_early("dust_3.png", {-100, 100});
  tidy(child, "dust_%d.png", 8, "dustbin_f.png");

  child.wait_for_hint();
  snapshot("5-nursery-01-toys");
  EXPECT_TRUE(hint_points_at("toy_4.png"));
  let_go_too_early("toy_3.png", {-100, 100});
  // The seventh toy is no part of the tidying: even when dropped on the basket it has to be back
  // at its place, and the six others are enough to go on.
  child.drag("toy_7.png", Child::centre_of("bascket_f.png"));
  EXPECT_THAT(Child::centre_of("toy_7.png"), IsAt(519.6, 951.9));
  tidy(child, "toy_%d.png", 6, "bascket_f.png");

  child.wait_for_hint();
  snapshot("5-nursery-02-frame");
  EXPECT_EQ(Child::sprite("fream.png").rotation(), 20);
  child.tap(Child::fingertip().value_or(Vec2{}));
  EXPECT_EQ(Child::sprite("fream.png").rotation(), 0);

  child.wait_for_hint();
  snapshot("5-nursery-03-remover");
  let_go_too_early("dust_remover.png", {-100, 0});
  child.rub(child.take_what_the_hint_shows(), 100);
  EXPECT_THAT(Child::loops(), ElementsAre("towel_use.mp3"));
  snapshot("5-nursery-04-scrubbing");
  child.up();
  child.wait(1s);
  EXPECT_FALSE(Child::fingertip()) << "the hand stays away once some work is done";
  // Taken directly, because no hint shows the way any more.
  child.down(Child::centre_of("dust_remover.png"));
  rub_clean(child, "dust_floor_%d.png", kDusterHead);
  child.rub(kCentre, 120);  // neither this nor the lift keeps the remover, or its hint
  child.up();

  child.wait_for_hint();
  snapshot("5-nursery-05-mop");
  EXPECT_FALSE(Child::sees("dust_remover.png"));
  EXPECT_TRUE(hint_points_at("mop.png"));
  let_go_too_early("mop.png", {0, 200});
  child.rub(child.take_what_the_hint_shows(), 100);
  EXPECT_THAT(Child::loops(), ElementsAre("salting.mp3"));
  snapshot("5-nursery-06-mopping");
  rub_clean(child, "water_%d.png", kMopHead);
  child.up();

  // Any question is answered on the way, and the buttons are looked for only in a round that asked
  // nothing.
  child.wait_until([&] { return !child.continue_if_asked() && Child::sees("button_4.png"); });
  child.wait(2s);
  snapshot("5-nursery-07-buttons");
  int number = 0;
  for (const std::string part : {"curtain", "cradle", "wall", "floor"}) {
    EXPECT_FALSE(Child::sees("Close_Button.png"));
    tap_and_wait(child, numbered("button_%d.png", ++number));
    if (number > 2) tap_and_wait(child, "arrow_down.png");
    // The first two parts use the item with their own number; the last two scroll down first and
    // use items 5 and 6. The picks are thus curtain 1, cradle 2, wall 5 and floor 6, which covers
    // both ends of the panels.
    const int item = number > 2 ? number + 2 : number;
    child.tap(numbered(part + "_panel_%d.png", item));
    child.wait(0.4s);
    snapshot("5-nursery-08-" + part);
    child.wait(0.5s);
    EXPECT_TRUE(Child::sees(numbered(part + "_use_%d.png", item))) << part;
    EXPECT_FALSE(Child::sees(part + "_use_8.png")) << part;
  }
  snapshot("5-nursery-09-decorated");

  child.tap("floor_panel_7.png");  // the done button does not wait for the lock
  child.tap("Close_Button.png");
  // The second tap must not finish the level again, which the single cheer below confirms.
  child.tap("Close_Button.png");
  child.wait(1.5s);
  snapshot("5-nursery-10-finale");
  EXPECT_THAT(child.wait_until(Child::sees_level_complete), IsAbout(0.5s + 3.3s));
  EXPECT_EQ(child.times_heard("cheer.mp3"), 1);
}

/// Picks each item up by each corner of its box and holds it there while the bin shakes.
void expect_no_delivery_on_the_spot(Child& child, std::string_view items, int count) {
  for (const std::string& item : numbered(items, 1, count)) {
    const Rect box = Child::sprite(item).box();
    for (const Vec2 corner : box.corners()) {
      // Moves the finger a thousandth of the way to the centre, as a point exactly on the edge
      // might miss. In a box 100 wide that is 0.05 from the side.
      const Vec2 just_inside = corner + (box.centre() - corner) * 0.001;
      child.down(just_inside);
      for (int frame = 0; frame < 50; ++frame) child.move(just_inside);
      child.up();
      child.wait(0.7s);
      // Stops this helper at the first item lost, since its other corners could no longer be
      // tried; the calling test itself goes on.
      ASSERT_TRUE(Child::sees(item)) << item << " by " << corner;
    }
  }
}

TEST(Nursery, NothingIsDeliveredWhereItLies) {
  Child child;
  child.open_level(5);
  expect_no_delivery_on_the_spot(child, "dust_%d.png", 8);
  // The toys' turn comes only when all the litter is gone, so this has to stand between the two
  // checks.
  tidy(child, "dust_%d.png", 8, "dustbin_f.png");
  child.wait_for_hint();
  expect_no_delivery_on_the_spot(child, "toy_%d.png", 6);
}

TEST(Nursery, AnItemStoppedInItsFlightHomeStaysUnlessItWouldBeLost) {
  Child child;
  child.open_level(5);
  // Lets an item go away from the bin, and after the given time taps another one, which stops the
  // flight. It returns where the item was at that moment, for comparison with where it lies a
  // second later.
  const auto stop_in_flight = [&](std::string_view item, Vec2 let_go_at, Seconds after) {
    child.down(Child::centre_of(item));
    child.move(let_go_at);
    child.up();
    child.wait(after);
    const Vec2 stopped_at = Child::centre_of(item);
    child.tap("dust_8.png");
    child.wait(1s);
    return stopped_at;
  };

  const Vec2 on_the_floor = stop_in_flight("dust_3.png", {200, 600}, 0.25s);
  EXPECT_EQ(Child::centre_of("dust_3.png"), on_the_floor);

  // Stopped beyond the left edge, the item could not be reached again, so it has to go on to its
  // home.
  EXPECT_LT(stop_in_flight("dust_5.png", {760, 300}, 0.38s).x, 0);
  EXPECT_THAT(Child::centre_of("dust_5.png"), IsAt(49.2, 457));

  const Vec2 behind_bin = stop_in_flight("dust_6.png", {500, 83}, 0.25s);
  // Here the item is on screen but behind the bin, which counts as lost too.
  EXPECT_TRUE(Child::sprite("dustbin_f.png").box().contains(behind_bin));
  EXPECT_THAT(Child::centre_of("dust_6.png"), IsAt(54, 82.9));
}

TEST(Nursery, AVideoForTheThirdButtonUnlocksCategoryFour) {
  Child child;
  // The video has to be reported as loaded before decorating begins, and as earned after the watch
  // button is tapped.
  Player::notify(Player::Reward::Loaded);
  reach_decorating(child);
  tap_and_wait(child, "button_3.png");
  child.snapshot("5-nursery-11-locks");
  tap_and_wait(child, "wall_panel_3.png");
  child.snapshot("5-nursery-12-unlock");
  EXPECT_FALSE(Child::sees("wall_use_3.png"));

  tap_and_wait(child, "JQ_watch_btn.png");
  Player::notify(Player::Reward::Earned);
  child.wait(0.1s);
  tap_and_wait(child, "wall_panel_3.png");
  EXPECT_TRUE(Child::sees("wall_use_3.png"));
  // The stored key does not follow the number of the button: the third button's third item is kept
  // under category 4, and the entry for category 3 must stay untouched.
  EXPECT_EQ(store().get_int("decorationview_4_3"), 1);
  EXPECT_EQ(store().get_int("decorationview_3_3"), 0);
}

TEST(Nursery, OfTwoQuickPicksOnlyTheSecondChangesTheRoom) {
  Child child;
  reach_decorating(child);
  tap_and_wait(child, "button_3.png");
  child.forget_events();
  child.tap("wall_panel_1.png");
  // Half the usual wait, so the second pick comes while the first is still under way. One chime in
  // all shows that the first was dropped.
  child.wait(0.6s);
  tap_and_wait(child, "wall_panel_2.png");
  EXPECT_EQ(Child::count_seen("wall_use_2.png"), 1);
  EXPECT_EQ(child.times_heard("coloring_selected.mp3"), 1);
}

TEST(Nursery, ItsRoutineFinishesIt) {
  Child child(usual_options(Gate::Closed));
  child.open_level(5);
  Autoplay(child).finish_level();
}

}  // namespace
}  // namespace quillobar

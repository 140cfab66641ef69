/*
 * Plays level 1 with simulated touches, from the phone call through the packing and dressing to
 * the mask, and checks the order that the scene enforces. The long test fumbles several items
 * before using them, and taps too early or twice where that must not matter. The others look at
 * what the long one cannot: a call that is not dialled as hinted, and the hint that replaces the
 * hand once packing has begun.
 */
#include "app/stagecraft.h"
#include "engine/scene/particles.h"
#include "support/play_through.h"
#include "support/shortcuts.h"

namespace quillobar {
namespace {

constexpr Vec2 kBagOpening{680, 504};

using BagPackPlay = PlayThrough;
INSTANTIATE_TEST_SUITE_P(, BagPackPlay, kAllConditions);

TEST_P(BagPackPlay, FromThePhoneCallToTheLevelCompleteView) {
  child.open_level(1);

  // Tapping wherever the hand points makes the whole call.
  for (int tap = 0; tap < 5; ++tap) {
    child.wait_for_hint();
    snapshot("1-bag-0-phone-" + std::to_string(tap));
    child.tap(Child::fingertip().value_or(Vec2{}));
  }
  EXPECT_EQ(child.times_heard("9.mp3"), 1);
  EXPECT_EQ(child.times_heard("1.mp3"), 2);
  EXPECT_EQ(child.times_heard("phonering.mp3"), 1);

  child.wait_for_hint();
  snapshot("1-bag-1-packing");
  let_go_too_early("bag_item_5.png", {-100, 0});
  // Let go outside the bag, the item has to be back at its own place before the loop packs it.
  EXPECT_THAT(Child::centre_of("bag_item_5.png"), IsAt(564, 878));
  for (const std::string& item : numbered("bag_item_%d.png", 1, 9)) {
    child.drag(item, kBagOpening);
    // A packed item needs about a second to vanish, so looking for it at once would still find it.
    child.wait(1.1s);
    EXPECT_FALSE(Child::sees(item)) << item;
  }

  child.wait_for_hint();
  snapshot("1-bag-2-dress");
  child.drag("dress_panel.png", {100, 300});
  child.wait(1s);
  EXPECT_THAT(Child::centre_of("dress_panel.png"), IsAt(100, 300))
      << "it stays where it is dropped";
  child.drag({600, 600}, {350, 540});
  EXPECT_TRUE(Child::sees("dress_use.png"));

  child.wait_for_hint();
  let_go_too_early("glassFront.png", {-100, 50});
  child.drag("glassFront.png", {310, 540});
  child.wait(1s);
  snapshot("1-bag-3-drinking");
  EXPECT_TRUE(Child::sees("bag_view_hand_3.png"));

  child.wait_for_hint();
  let_go_too_early("mask_panel.png", {-100, 50});
  EXPECT_TRUE(Child::sees("mask_use.png")) << "it stays in view on its panel";
  child.drag("mask_panel.png", {240, 686});
  child.tap("mask_use.png");  // too early: she is still breathing
  child.wait_for_hint();
  snapshot("1-bag-4-mask");
  EXPECT_EQ(child.times_heard("cheer.mp3"), 0);
  child.tap("mask_use.png");
  // The second tap falls into the finished step and must not count: the cheer is heard once below.
  child.tap("mask_use.png");
  child.wait(1.5s);
  snapshot("1-bag-5-finale");

  EXPECT_THAT(child.wait_until(Child::sees_level_complete), IsAbout(0.5s + 3.3s));
  snapshot("1-bag-6-complete");
  EXPECT_EQ(child.times_heard("cheer.mp3"), 1);
  EXPECT_THAT(Child::centre_of("glassFront.png"), IsAt(732, 201.9));
}

TEST(BagPack, AnyFourPressesEndTheCallAndNothingCanBeTakenWhileItRings) {
  Child child;
  hang_up_without_dialling(child);
  // The phone is still ringing after four seconds, so this drag must do nothing. The same drag
  // works two seconds later, which shows that the call was what held it back.
  child.wait(4s);
  child.drag("bag_item_6.png", kBagOpening);
  EXPECT_EQ(child.times_heard("magic_jump_pum.mp3"), 0);

  child.wait(2s);
  EXPECT_FALSE(Child::sees("phone.png"));
  child.drag("bag_item_6.png", kBagOpening);
  EXPECT_EQ(child.times_heard("magic_jump_pum.mp3"), 1);
}

TEST(BagPack, AfterTheFirstItemASparkleOnAFreeItemTakesTheHandsPlace) {
  Child child;
  hang_up_without_dialling(child);
  child.wait_for_hint();
  for (const std::string& item : numbered("bag_item_%d.png", 1, 8)) {
    child.drag(item, kBagOpening);
    child.wait(1.1s);
  }
  // Dropped beside the bag, the ninth item goes back. With the other eight packed it is the only
  // free one, so the place of the sparkle is known.
  child.drag("bag_item_9.png", {200, 200});
  // Just short of the pause before a hint, to show that the sparkle does not come early.
  child.wait(2.9s);
  EXPECT_FALSE(Child::sees_particles("indication_particle.plist"));

  child.wait_until([] { return Child::sees_particles("indication_particle.plist"); });
  EXPECT_THAT(Child::all<Particles>().front()->position(), IsAt(72, 243.4));
  EXPECT_FALSE(Child::fingertip());
}

TEST(BagPack, ItsRoutineFinishesIt) {
  Child child(usual_options(Gate::Closed));
  child.open_level(1);
  Autoplay(child).finish_level();
}

}  // namespace
}  // namespace quillobar

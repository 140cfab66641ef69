/*
 * Plays the care half of level 4 with simulated touches: oil, diaper, powder and cloth, then the
 * dress-up with its tabs, pages and locked items. The first tests follow the steps in order, the
 * DressUp tests jump straight to the wardrobe, and the Rewards tests announce a loaded video
 * first, because items are locked only then. Rewards arrive as notifications that the scene
 * handles a frame later, which is why several tests change the tab, the offer or the whole scene
 * in between.
 */
#include "app/stagecraft.h"
#include "support/catalogues.h"
#include "support/play_through.h"
#include "support/scratch_folder.h"

namespace quillobar {
namespace {

using Reward = Player::Reward;

constexpr std::array kSpots{Vec2{338.4, 358.76}, Vec2{423.6, 347.04}, Vec2{380.4, 306.48}};
// From a spot on the baby to the finger that oils it, which is held above it and to the right.
constexpr Vec2 kAboveOil{90, 70};
// The four places of a page, from top to bottom. Items 1 to 4 fill them on the first page and
// items 5 to 8 on the second, so item 6 is at index (6 - 1) % 4 = 1.
constexpr std::array kSlots{Vec2{688, 725}, Vec2{688, 615}, Vec2{688, 501}, Vec2{688, 390}};

struct Category {
  std::string name;
  Vec2 tab;
};
const Category kClips{"clipart", {74, 715}};
const Category kHats{"hat", {74, 580}};
const Category kOutfits{"cloth", {80, 417}};

// A tap locks the wardrobe for a moment, so the pause has to outlast that lock or the next tap
// could be lost.
template <class Target>
void tap_and_wait(Child& child, Target target) {
  child.tap(target);
  child.wait(1.2s);
}

int locks_seen() { return Child::count_seen("CPV_Video_Ad_select.png"); }

class BabyCarePlay : public PlayThrough {
 protected:
  /// Lets the tool go once, and then follows the fingertip of the hint from end to end.
  void follow_hint(std::string_view handle, const std::string& shot) {
    child.wait_for_hint();
    let_go_too_early(handle, {30, 60});
    snapshot(shot + "-hint");
    // From here the finger is down. It stays down when this helper returns, so that the caller can
    // go on rubbing or lift it.
    const Vec2 end = child.take_what_the_hint_shows();
    child.slide_to(end + Vec2{-130, 60});
    snapshot(shot + "-carried");
    child.slide_to(end);
  }
};
INSTANTIATE_TEST_SUITE_P(, BabyCarePlay, kAllConditions);

TEST_P(BabyCarePlay, FromTheOilThroughEveryItemToTheLevelCompleteView) {
  skip_the_bath(child);

  follow_hint("oil_bottle_panel.png", "4-care-0-oil");
  EXPECT_THAT(Child::loops(), ElementsAre("zel_rubbing_cream.mp3"));
  child.rub(kSpots[0] + kAboveOil, 110);
  snapshot("4-care-0-oil");
  // The first spot gets 110 + 120 moves and the others 120, yet the sound below is heard three
  // times, once for each spot: surplus moves on a finished spot count for nothing.
  for (const Vec2 spot : kSpots) child.rub(spot + kAboveOil, 120);
  child.up();
  EXPECT_EQ(child.times_heard("coloring_selected.mp3"), 3);
  EXPECT_THAT(Child::loops(), IsEmpty());

  follow_hint("daipar_panel.png", "4-care-1-diaper");
  child.up();
  EXPECT_THAT(Child::centre_of("daipar.png"), IsAt(393.6, 232.56));
  EXPECT_FALSE(Child::sees("flower.png"));

  follow_hint("powder_panel.png", "4-care-2-powder");
  child.up();
  child.wait(0.8s);
  snapshot("4-care-2-powder");
  for (const Vec2 finger : {Vec2{520, 430}, Vec2{450, 350}}) {
    child.wait(2.2s);
    // One dab came from following the hint, so two rings are left in the first round and one in
    // the second. They have to be counted while the tool is held.
    const int left = 3 - child.times_heard("powder.mp3");
    child.down(Child::centre_of("powder_panel.png"));
    EXPECT_EQ(Child::count_seen("redRing.png"), left);
    child.move(finger);
    child.up();
  }

  follow_hint("cloth_panel.png", "4-care-3-cloth");
  child.up();
  child.wait(3.2s);
  snapshot("4-care-4-tabs");
  EXPECT_TRUE(Child::sees("cloth.png"));
  EXPECT_FALSE(Child::sees("next_btn.png"));

  // No video has loaded, so nothing is locked.
  for (const Category& category : {kOutfits, kHats, kClips}) {
    tap_and_wait(child, category.tab);
    for (int item = 1; item <= 8; ++item) {
      if (item == 5) tap_and_wait(child, "arrow_down.png");
      EXPECT_EQ(locks_seen(), 0);
      tap_and_wait(child, kSlots[(item - 1) % 4]);
      const std::string worn = numbered(category.name + "_use_%d.png", item);
      // Exactly one: a second sprite of the same piece would mean that a pick was put on twice.
      EXPECT_EQ(Child::count_seen(worn), 1) << worn;
      child.wait(1s);
      snapshot(numbered("4-care-5-" + category.name + "-%d", item));
    }
  }
  // The outfit has taken the place of the plain cloth that the last step put on.
  EXPECT_FALSE(Child::sees("cloth.png"));

  child.tap(kSlots[0]);  // the Next button works in spite of the lock that this sets
  child.tap("next_btn.png");
  EXPECT_THAT(child.wait_until(Child::sees_level_complete), IsAbout(3.3s));
  snapshot("4-care-6-complete");
}

TEST(BabyCare, OneMoveThatPowdersTwoSpotsNeitherWedgesNorRewindsTheSteps) {
  constexpr Vec2 kOverFirstAndThird{425, 400};
  constexpr Vec2 kOverSecond{520, 430};
  // The double dab comes once as the first and once as the last, each time in a fresh game. Two
  // dabs cover three spots either way, so the step has to count spots and not dabs.
  for (const auto& dabs :
       {std::array{kOverFirstAndThird, kOverSecond}, std::array{kOverSecond, kOverFirstAndThird}}) {
    Child child;
    skip_the_bath(child);
    care_until_seen(child, "daipar.png");
    for (const Vec2 finger : dabs) {
      child.down(Child::centre_of("powder_panel.png"));
      child.move(finger);
      child.up();
      child.wait(2.2s);
      // Back at its resting place after each dab, also when that dab did two spots at once.
      EXPECT_THAT(Child::centre_of("powde_use.png"), IsAt(63.6, 398.42));
    }
    EXPECT_EQ(Child::count_seen("drop.png"), 0);
    EXPECT_EQ(child.times_heard("powder.mp3"), 3);
    // With three spots done the powder is finished, and touching its panel must not bring it out
    // again.
    child.tap("powder_panel.png");
    EXPECT_FALSE(Child::sees("powde_use.png"));

    child.wait_for_hint();
    child.drag("cloth_panel.png", {440, 360});
    child.wait(1.1s);
    EXPECT_TRUE(Child::sees("cloth.png"));
  }
}

TEST(DressUp, TabsAndArrowsBringTheirPagesAndATapOnAnArrowPicksNothing) {
  Child child;
  reach_dress_up(child);
  tap_and_wait(child, kOutfits.tab);
  tap_and_wait(child, "arrow_down.png");
  // Item 8 now stands where item 4 stood, in the lowest of the four places.
  EXPECT_THAT(Child::centre_of("cloth_panel_8.png"), IsAt(687.6, 390.31));
  EXPECT_FALSE(Child::sees("cloth_panel_4.png"));
  EXPECT_FALSE(Child::sees("arrow_down.png"));

  tap_and_wait(child, kOutfits.tab);
  EXPECT_TRUE(Child::sees("cloth_panel_8.png")) << "the open tab does nothing";
  // One unit inside the lower edge of the arrow, where a tap could also be taken for a pick; the
  // silent starTouch.mp3 below shows that it was not.
  tap_and_wait(child, Vec2{680, Child::sprite("arrow_up.png").box().bottom + 1});
  EXPECT_THAT(Child::centre_of("cloth_panel_4.png"), IsAt(687.6, 390.31));
  EXPECT_EQ(child.times_heard("starTouch.mp3"), 0);

  tap_and_wait(child, "arrow_down.png");
  // Changing the tab from a second page has to open the new category on its first, hence hat 2 in
  // the second place and no arrow up.
  tap_and_wait(child, kHats.tab);
  EXPECT_THAT(Child::centre_of("hat_panel_2.png"), IsAt(687.6, 614.76));
  EXPECT_FALSE(Child::sees("cloth_panel_8.png"));
  EXPECT_FALSE(Child::sees("arrow_up.png"));
}

TEST(DressUp, FiveHundredPicksLeaveAFrameWithNoMoreToDrawOrRun) {
  Child child;
  reach_dress_up(child);
  // Returns how much is drawn and how many actions run once things have settled. The five seconds
  // let the effects of the last pick end, so what remains is what the picks left behind.
  const auto load_after = [&child](int rounds) {
    for (const Category& category : {kClips, kHats, kOutfits}) {
      tap_and_wait(child, category.tab);
      for (int pick = 0; pick < rounds; ++pick) tap_and_wait(child, kSlots[pick % 4]);
    }
    child.wait(5s);
    return std::pair{child.engine().frame().stamps.size(), timeline().size()};
  };
  const auto at_first = load_after(1);
  // The first call dresses the baby in one piece of each category, which makes it a fair baseline.
  // Then 3 * 167 = 501 more picks must replace pieces without adding any sprite or action.
  EXPECT_EQ(load_after(167), at_first);
  EXPECT_EQ(child.times_heard("starTouch.mp3"), 3 + 501);
}

// --- Locks and rewards ---

void reach_locked_hats(Child& child) {
  // Has to come before the dress-up opens, or its items would appear without locks.
  Child::notify(Reward::Loaded);
  reach_dress_up(child);
  tap_and_wait(child, kHats.tab);
}

void answer_offer(Child& child, std::string_view button) {
  // The third hat is locked, so this tap opens the offer instead of picking the hat.
  tap_and_wait(child, kSlots[2]);
  tap_and_wait(child, button);
}

void earn_reward(Child& child) {
  Child::notify(Reward::Earned);
  // The notification is not acted on at once but with the next frame, so checks must wait for it.
  child.wait(Child::kFrame);
}

TEST(Rewards, AWatchedVideoUnlocksItsCategoryAloneAndForGood) {
  const ScratchFolder data;
  PlayerOptions options = usual_options();
  options.data = data.path();
  {
    // The inner scope ends this game before the next one starts on the same folder, so the second
    // can know of the reward only from what was saved.
    Child child(options);
    reach_locked_hats(child);
    EXPECT_EQ(locks_seen(), 2);
    child.snapshot("4-care-7-locked");
    answer_offer(child, "JQ_watch_btn.png");
    EXPECT_THAT(child.names_of(Event::Kind::Host), Contains("RewardVideoAD"));

    tap_and_wait(child, kClips.tab);  // before the reward comes
    earn_reward(child);
    // The reward belongs to the hats, for which the video was watched, and not to the tab that is
    // open when it arrives.
    EXPECT_EQ(locks_seen(), 2);
    tap_and_wait(child, kHats.tab);
    tap_and_wait(child, kSlots[2]);
    EXPECT_TRUE(Child::sees("hat_use_3.png"));
  }

  Child child(options);
  reach_locked_hats(child);
  // Only hat 3 was tapped, yet the key of hat 8 is set too: the whole category opens at once.
  EXPECT_EQ(store().get_int("babyview_2_8"), 1);
  tap_and_wait(child, "arrow_down.png");
  EXPECT_EQ(locks_seen(), 0);
  tap_and_wait(child, kOutfits.tab);
  tap_and_wait(child, "arrow_down.png");
  EXPECT_EQ(locks_seen(), 4);
}

TEST(Rewards, NothingIsUnlockedByClosingByAFailedVideoOrAfterTheSceneHasGone) {
  Child child;
  reach_locked_hats(child);
  tap_and_wait(child, kSlots[2]);
  child.snapshot("4-care-8-offer");
  tap_and_wait(child, kSlots[0]);  // behind the backdrop
  tap_and_wait(child, "JQ_close_button.png");
  // The offer has been closed, so a reward that still comes has nothing to unlock.
  earn_reward(child);
  answer_offer(child, "JQ_watch_btn.png");
  Child::notify(Reward::Failed);
  child.wait(1s);
  EXPECT_EQ(locks_seen(), 2);
  EXPECT_EQ(child.times_heard("starTouch.mp3"), 0);

  // One reward is on its way as the scene goes, and one comes later.
  Child::notify(Reward::Earned);
  // Replaced before a frame has passed, so the reward above is still waiting when its scene goes.
  stage().replace(make_scene<Layer>);
  child.tap(kCentre);
  earn_reward(child);
  EXPECT_EQ(store().get_int("babyview_2_3"), 0);
}

TEST(Rewards, AnOfferClosedWhileItStillGrowsGoesAway) {
  Child child;
  reach_locked_hats(child);
  child.tap(kSlots[2]);
  // Short enough to press the close button while the pop-up is still growing. Neither it nor its
  // backdrop may be left over.
  child.wait(0.25s);
  tap_and_wait(child, "JQ_close_button.png");
  EXPECT_FALSE(Child::sees("JQ_unlock_popup.png"));
  EXPECT_FALSE(Child::sees("JQ_BG_BlackLock.png"));
}

}  // namespace
}  // namespace quillobar

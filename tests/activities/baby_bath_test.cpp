/*
 * Plays the bath half of level 4 with simulated touches, and checks what the player would see and
 * hear. The long test goes through four steps, each with a tool that is found through the hint,
 * dropped once, taken again and rubbed over its targets until the bar is full. The finger stays
 * down from one helper to the next, so they have to be called in pairs. The shorter tests cover a
 * shower that is let go halfway and a run by Autoplay.
 */
#include "app/shared_state.h"
#include "app/stagecraft.h"
#include "engine/scene/progress_bar.h"
#include "support/play_through.h"

namespace quillobar {
namespace {

// From a babble sprite to the finger that rinses it: the finger is held to the right of it and
// below.
constexpr Vec2 kBehindSpray{60, -50};
constexpr Vec2 kChest{440, 480};

// Needs a bar in the scene, since front() of an empty list is undefined.
float percent() { return Child::all<ProgressBar>().front()->percent(); }

class BabyBathPlay : public PlayThrough {
 protected:
  /// Takes the tool that the hand points at, after letting it go once.
  void take_hinted(std::string_view handle, const std::string& shot) {
    child.wait_for_hint();
    snapshot(shot + "-hint");
    // Without a hand in view this falls back to (0, 0), so the check below fails instead of the
    // program stopping.
    const Vec2 hinted = Child::fingertip().value_or(Vec2{});
    EXPECT_TRUE(Child::sprite(handle).box().contains(hinted)) << handle << hinted;
    // The bar has to start again from zero for each tool.
    EXPECT_EQ(percent(), 0);
    let_go_too_early(handle, {40, 20});
    EXPECT_TRUE(Child::fingertip()) << "nothing is done yet, so the hint comes back";
    child.down(hinted);
  }

  /// Rubs every target until it has that opacity, and lifts the finger.
  void rub_all(std::string_view targets, int opacity, Vec2 offset, const std::string& shot) {
    const auto all = Child::sprites(targets);
    for (const Sprite* target : all) {
      // The limit of 250 moves ends the loop when a target does not react, and the assertion after
      // it then reports the target.
      for (int moves = 0; target->opacity() != opacity && moves < 250; ++moves) {
        child.move(target->position() + offset);
      }
      ASSERT_EQ(target->opacity(), opacity);
      // One picture about a third of the way through: with five targets 5 / 3 is 1, so it is taken
      // after the second.
      if (target == all[all.size() / 3]) snapshot(shot);
    }
    EXPECT_EQ(percent(), 100);
    EXPECT_THAT(Child::loops(), IsEmpty());

    // The step is complete by now, so lifting the finger must not play the sound of a tool that
    // was let go too early.
    const int returns = child.times_heard("return_tool.mp3");
    child.move(kChest);
    child.up();
    EXPECT_EQ(child.times_heard("return_tool.mp3"), returns);
  }
};
INSTANTIATE_TEST_SUITE_P(, BabyBathPlay, kAllConditions);

TEST_P(BabyBathPlay, FromTheShowerToTheCareScene) {
  child.open_level(4);
  child.wait(0.2s);

  take_hinted("Shower_panel.png", "4-bath-0-wet");
  child.rub(kChest, 239);
  snapshot("4-bath-0-wet");
  EXPECT_THAT(Child::loops(), ElementsAre("shower_new_1.mp3"));
  // 239 moves at 0.4 percent each make 95.6. The 240th completes the step, and the bar jumps to
  // 100 instead of 96.
  EXPECT_NEAR(percent(), 95.6, 0.1);
  child.rub(kChest, 1);
  EXPECT_EQ(percent(), 100);
  child.up();

  take_hinted("shop.png", "4-bath-1-lather");
  rub_all("babble.png", 255, {}, "4-bath-1-lather");
  take_hinted("Shower_panel.png", "4-bath-2-rinse");
  EXPECT_THAT(Child::centre_of("progress_bar.png"), IsAt(744, 653.52));
  rub_all("babble.png", 0, kBehindSpray, "4-bath-2-rinse");
  EXPECT_EQ(Child::count_seen("beach_Spray_drop.png"), 5);
  take_hinted("bath_towel.png", "4-bath-3-dry");
  rub_all("beach_Spray_drop.png", 0, {}, "4-bath-3-dry");

  child.wait_until([this] { return !child.continue_if_asked() && child.times_heard("cheer.mp3"); });
  child.wait(0.8s);
  child.tap("next_btn.png");  // not there yet
  child.wait(0.7s);
  snapshot("4-bath-4-next");
  ASSERT_EQ(Child::scene_name(), "bath_view");

  child.tap("next_btn.png");
  child.tap("next_btn.png");
  EXPECT_THAT(child.wait_for_scene("baby_view"), IsAbout(0.1s));
  EXPECT_EQ(LEVELNO, 4);
}

TEST(BabyBath, LettingGoKeepsTheProgressAndThenNoHintComes) {
  Child child;
  child.open_level(4);
  child.wait(0.5s);
  child.down(Child::centre_of("Shower_panel.png"));
  child.rub(kChest, 100);
  child.move({760, 1010});
  EXPECT_THAT(Child::sprite("Shower_use.png").position(), IsAt(712, 731));
  child.up();

  child.wait(0.5s);
  child.down(Child::centre_of("Shower_panel.png"));  // still locked
  // These moves come while the tool is locked and must not count: the first 100 gave 40 percent,
  // and 160 would give 64.
  child.rub(kChest, 60);
  child.up();
  EXPECT_NEAR(percent(), 40, 0.1);
  EXPECT_EQ(Child::sprite("beach_Spray_drop.png").opacity(), 100);
  EXPECT_FALSE(Child::fingertip());
}

TEST(BabyBath, TheRoutinesFinishBothHalvesOfTheLevel) {
  Child child(usual_options(Gate::Closed));
  child.open_level(4);
  Autoplay(child).finish_level();
  EXPECT_EQ(Child::scene_name(), "baby_view");
}

}  // namespace
}  // namespace quillobar

/*
 * Plays the game from end to end and checks the ways into and out of its levels. A Child taps and
 * waits, Autoplay does the work inside a level, and the scene's name is compared with kActivities,
 * where level n stands at index n - 1. press_back tries the back key and leaves the quit pop-up
 * again, so that play can go on from the same step.
 */
#include "app/shared_state.h"
#include "app/stagecraft.h"
#include "support/play_through.h"
#include "support/shortcuts.h"

namespace quillobar {
namespace {
constexpr const char* kQuitPopUp = "Exit_PopUp_Ad_View_New";

/// Presses the back key, and gives the scene that it brought up, or nothing. The quit pop-up is
/// asked whether it comes only once, and then answered no.
std::string press_back(Child& child) {
  const std::string before = Child::scene_name();
  child.press_key();
  const std::string after = Child::scene_name();
  if (after == before) return {};
  if (after == kQuitPopUp) {
    child.press_key();
    // The last scene event is still the pop-up, so the second key press brought up nothing new.
    EXPECT_EQ(child.names_of(Event::Kind::Scene).back(), kQuitPopUp);
    child.tap("Exit_No_New.png");
  }
  return after;
}

TEST(WholeGame, FromTheSplashThroughAllEightLevelsAndIntoTheFirstAgain) {
  Child child;
  child.answer("MoreCall(4)", "");  // the gate closes once a minute, as on the desktop
  child.open_level(1);
  Autoplay autoplay(child);
  for (const char* activity : kActivities) {
    EXPECT_EQ(Child::scene_name(), activity);
    // Also goes on to the next level, whose activity the next round expects.
    autoplay.play_on();
    EXPECT_THAT(Child::loops(), IsEmpty()) << activity;
  }

  EXPECT_EQ(Child::scene_name(), "bag_pack_view");
  // Level 1 counts 2 because the game comes round to it after the eighth; index 0 stands for no
  // level.
  EXPECT_THAT(LevelValue, ElementsAre(0, 2, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_THAT(child.names_of(Event::Kind::Scene), Contains("baby_view"));
  EXPECT_THAT(child.names_of(Event::Kind::Missing), IsEmpty());
}

TEST(WholeGame, EveryLevelIsReachedFromTheListAndFromBothCarousels) {
  for (int level = 1; level <= MaxLevel; ++level) {
    const char* activity = kActivities[level - 1];
    Child child;
    child.open_level(1);
    // The back key brings up the quit pop-up, which has the first carousel. The second is on the
    // settings screen.
    child.press_key();
    pick_from_carousel(child, level, {384, 125});
    EXPECT_EQ(Child::scene_name(), activity);

    child.tap("level_Button.png");
    child.wait(1.5s);
    pick_from_carousel(child, level, {384, 740});
    EXPECT_EQ(Child::scene_name(), activity);

    child.tap("level_Button.png");
    child.tap("zq_setting_Home.png");
    child.open_level(level);
    EXPECT_EQ(Child::scene_name(), activity);
    // Two carousels and the list make three starts. Level 1 has a fourth from the opening above.
    EXPECT_EQ(LevelValue[level], level == 1 ? 4 : 3);
  }
}

TEST(WholeGame, TheBackKeyActsOnlyOnTheMainMenuAndInEveryActivityButTheSeventh) {
  Child child;
  EXPECT_EQ(press_back(child), "");  // the splash
  child.open_level_list();
  EXPECT_EQ(press_back(child), "");
  child.open_level(1);

  child.tap("level_Button.png");
  child.wait(1.5s);
  ASSERT_EQ(Child::scene_name(), "Setting_screen");
  EXPECT_EQ(press_back(child), "");
  child.tap("zq_setting_Resume.png");
  child.wait(0.6s);

  // At every step of every level.
  Autoplay autoplay(child);
  for (const char* activity : kActivities) {
    ASSERT_EQ(Child::scene_name(), activity);
    // Made a std::string because comparing two char pointers would compare addresses, not text.
    const std::string expected = activity == std::string("mommy_care_view") ? "" : kQuitPopUp;
    for (int steps = 0; !Child::sees_level_complete(); ++steps) {
      // Ends the test if a level never completes, instead of looping for ever.
      ASSERT_LT(steps, 1000) << activity;
      ASSERT_EQ(press_back(child), expected) << activity << " at step " << steps;
      autoplay.step();
    }
    child.wait(1s);
    child.tap("zq_level_complete_Next.png");
    ASSERT_EQ(Child::scene_name(), "Loading_screen_new");
    EXPECT_EQ(press_back(child), "");
    child.wait_until([] { return Child::scene_name() != "Loading_screen_new"; });
  }

  child.tap("level_Button.png");
  child.wait(1.5s);
  child.tap("zq_setting_Home.png");
  child.wait_for_scene("main_screen");
  child.wait(1s);
  // Not press_back, as the key ends the game here and brings up no scene to return from.
  child.press_key();
  EXPECT_TRUE(child.engine().has_ended());
  EXPECT_THAT(child.names_of(Event::Kind::Missing), IsEmpty());
}

}  // namespace
}  // namespace quillobar

// The level list, the play counts, the completion panel and the loading screen.
#include <limits>

#include "app/shared_state.h"
#include "app/stagecraft.h"
#include "shell/completion_panel.h"
#include "shell/level_map.h"
#include "support/play_through.h"
#include "support/scratch_folder.h"

namespace quillobar {
namespace {
using enum Event::Kind;

constexpr const char* kHideIconAd = "showIconAd(0,1024,0,0)";

const Sprite& picture_of(int level) {
  return Child::sprite(numbered("Level_Screen_%d.png", level));
}

// The badge is the first child of the level's picture, and it shows as long as the level has not
// been played.
bool is_new(int level) { return picture_of(level).children().front()->visible(); }

// The scene is searched anew on each call, and a panel must be there. The cast is needed because
// the search hands out const nodes, while the tests call methods that change the panel.
coin_panal& panel() { return const_cast<coin_panal&>(*Child::all<coin_panal>().front()); }

TEST(LevelList, OpensAtTheBottomRollsUpAndScrollsWithoutStartingALevel) {
  Child child;
  child.wait(10s);
  child.forget_events();
  child.tap("zq_Paly.png");
  EXPECT_THAT(Child::centre_of("New_Level-Scroll_Button.png"), IsAt(690, 271));
  EXPECT_THAT(Child::centre_of(picture_of(8)), IsAt(518, 236));
  const auto calls = child.names_of(Host);
  // Compares from the fifteenth call on, so at least fourteen must have been logged before it.
  EXPECT_THAT(std::vector(calls.begin() + 14, calls.end()),
              ElementsAre("Show_Level_call(7)", "Show_Level_call(7)", kHideIconAd, "hideBanner",
                          "showNativeAds", "isIconLoaded", kHideIconAd));

  child.wait(1.4s);
  child.snapshot("0-shell-2-levels");
  // Within 1.4 seconds the button has risen from y 271 to 623, and the pictures of the first
  // levels have come into view.
  EXPECT_THAT(Child::centre_of("New_Level-Scroll_Button.png"), IsAt(690, 623));
  EXPECT_THAT(Child::centre_of(picture_of(1)), IsAt(218, 584));

  // The drag starts on a level's picture, which must scroll the list and not open that level. The
  // key must not leave the scene either.
  child.drag("Level_Screen_3.png", {218, 700});
  child.press_key();
  child.wait(2s);
  child.snapshot("0-shell-3-levels-scrolled");
  EXPECT_EQ(Child::scene_name(), "LevelScreen_New");
  EXPECT_THAT(Child::centre_of(picture_of(8)), IsAt(518, 236));
}

TEST(LevelList, TheHostMayMovePicturesToOtherSlots) {
  Child child;
  // Index 0 is level 1. "2" moves it to the second slot, and " 1st" reads as 1, so levels 2 and 3
  // share the first slot. "9" is out of range, "x3" is no number and the last overflows, so levels
  // 4 to 6 keep their own slots.
  for (const auto& [index, answer] :
       {std::pair{0, "2"}, {1, " 1st"}, {2, "1"}, {3, "9"}, {4, "x3"}, {5, "99999999999"}}) {
    child.answer(numbered("Show_Level_call(%d)", index), answer);
  }
  child.open_level_list();
  int level = 0;
  for (const Vec2 slot :
       {Vec2{518, 1070}, {218, 1070}, {218, 1070}, {518, 770}, {218, 470}, {518, 470}}) {
    EXPECT_EQ(picture_of(++level).position(), slot) << level;
  }
}

TEST(PlayCounts, SurviveARestartWithTheirBadgesAndStopAtTheTopOfTheRange) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const ScratchFolder data;
  PlayerOptions options = usual_options();
  options.data = data.path();
  {
    // The inner block ends the first game before the second opens the same data folder.
    Child child(options);
    child.open_level_list();
    EXPECT_TRUE(is_new(1));
    child.forget_events();
    child.open_level(1);
    EXPECT_THAT(child.names_of(Host),
                ElementsAre("interstitialAd", "bannerAdTop", "hideNativeAds", "isIconLoaded",
                            kHideIconAd, "showIconAd(220,123,100,100)", "bannerHeight"));
  }
  Child child(options);
  child.open_level_list();
  EXPECT_EQ(LevelValue[1], 1);
  EXPECT_FALSE(is_new(1));
  EXPECT_TRUE(is_new(2));

  store().set_int("LevelPlay1", kMost);
  child.open_level(1);
  // One more play at the largest int leaves the count where it is instead of overflowing.
  EXPECT_EQ(store().get_int("LevelPlay1"), kMost);
  // Levels run from 1 to 8, and a number outside them gives no scene.
  EXPECT_EQ(createLevelScene(0), nullptr);
  EXPECT_EQ(createLevelScene(9), nullptr);
}

TEST(ActivityTick, SqueezesTheLayerOnceAndOnlyForASensibleBanner) {
  Child child;
  child.open_level(1);
  const Node& layer = *panel().parent();
  // An empty answer, a word, a negative height, the full height of the scene and a number too big
  // for an int must all leave the layer unsqueezed.
  for (const char* nonsense : {"", "tall", "-50", "1024", "99999999999"}) {
    child.answer("bannerHeight", nonsense);
    child.wait(1s);
    EXPECT_EQ(layer.scale().y, 1) << nonsense;
  }
  // Leading space and trailing letters are ignored, so this reads as 128 and leaves 1024 - 128 =
  // 896 for the layer.
  child.answer("bannerHeight", " 128px");
  child.wait(3s);
  EXPECT_EQ(layer.box(), (Rect{0, 0, 768, 896}));
  EXPECT_EQ(NativeADTimeCount, 9);
}

TEST(CompletionPanel, TheGateClosesWhenTheSecondsOfPlayReachTheThreshold) {
  Child child;
  // Sets the threshold to 3. In the test above, eight seconds of waits bring the counter to 9, one
  // ahead of the waits. Here it would stand at 2 for the first call, which runs at once, and at 3
  // for the second, which has to wait for the panel.
  child.answer("MoreCall(4)", "3");
  child.open_level(1);
  std::string ran;
  child.wait(1s);
  panel().NativeCall([&] { ran += "open "; });
  child.wait(1s);
  child.forget_events();
  panel().NativeCall([&] { ran += "replaced "; });
  EXPECT_FALSE(Child::sees("level_Button.png"));
  child.wait(1.9s);
  // Takes the place of the job that is waiting, so "replaced" is never run.
  panel().NativeCall([&] { ran += "latest"; });

  child.wait(1.6s);
  // This is 3.5 seconds after the gate closed. The button can be pressed only after the further
  // 0.4 seconds below.
  child.tap("zq_task_Continue.png");  // not there yet
  child.tap("phone_panel.png");       // under the shade, like the pause button
  child.tap("level_Button.png");
  EXPECT_EQ(ran, "open ");
  EXPECT_THAT(child.names_of(Sound), IsEmpty());
  EXPECT_THAT(child.names_of(Host), Contains("showRectangleBanner(1)"));

  child.wait(0.4s);
  child.snapshot("0-shell-4-task-complete");
  child.forget_events();
  child.answer("isIconLoaded", "YES");
  // The press alone runs the waiting job and sets the counter back to 0, without a release.
  child.down(Child::centre_of("zq_task_Continue.png"));
  EXPECT_EQ(ran, "open latest");
  EXPECT_EQ(NativeADTimeCount, 0);

  child.wait(3s);
  EXPECT_FALSE(Child::sees("ZQ_black part.png")) << "the second call must not bring it back";
  EXPECT_EQ(Child::sprite("zq_task_Continue.png").scale().x, 0);
  auto calls = child.names_of(Host);
  // The banner's height is asked for again and again as time passes, so those calls would only
  // blur the order of the others.
  std::erase(calls, "bannerHeight");
  EXPECT_THAT(calls, ElementsAre("rectangleBannerHide", kHideIconAd, "interstitialAd",
                                 "bannerAdTop", "rectangleBannerHide", "bannerAdTop",
                                 "isIconLoaded", "showIconAd(220,123,100,100)"));
}

TEST(LoadingScreen, LeadsFromLevelEightToOneAndAsksForAReviewFromTheSecondRunOn) {
  const ScratchFolder data;
  PlayerOptions options = usual_options();
  // Both runs share one folder, which is how the second can know that it is not the first.
  options.data = data.path();
  for (int run = 0; run < 2; ++run) {
    Child child(options);
    child.open_level(1);
    // Pretends that the last level is being played, so Next has to wrap round to level 1.
    LEVELNO = 8;
    panel().NextAdCall();
    EXPECT_THAT(child.wait_until(Child::sees_level_complete), IsAbout(3.3s));
    child.forget_events();
    child.tap("zq_level_complete_Next.png");

    for (int tap = 0; tap < 3; ++tap) {
      child.tap("zq_loading_youtube.png");
      child.tap("zq_loading_more-game.png");
      child.wait(0.5s);
    }
    child.wait(3s);
    child.snapshot("0-shell-5-loading");
    // The screen lasts 7.1 seconds, of which 3 times 0.5 plus 3 have already passed.
    EXPECT_THAT(child.wait_for_scene("bag_pack_view"), IsAbout(7.1s - 4.5s));

    const auto calls = child.names_of(Host);
    // Both buttons were tapped three times, yet the host should hear of one only once and of the
    // other twice.
    EXPECT_EQ(std::ranges::count(calls, "showSponsorAdsMethod"), 1);
    EXPECT_EQ(std::ranges::count(calls, "moreApps"), 2);
    EXPECT_EQ(std::ranges::count(calls, "Review_Popup"), run);
    // Each run plays level 1 twice, once opened directly and once after level 8, so the count is 2
    // and then 4.
    EXPECT_EQ(LevelValue[1], 2 * (run + 1));
    EXPECT_THAT(child.names_of(Missing), IsEmpty());
  }
}

}  // namespace
}  // namespace quillobar

// The pause screen, the quit pop-up and their carousels.
#include "activities/common/activity.h"
#include "app/shared_state.h"
#include "shell/play_counts.h"
#include "support/play_through.h"

namespace quillobar {
namespace {
using enum Event::Kind;

// Hiding the icon reaches the host as a show call with no width or height, placed at y 1024.
constexpr const char* kHideIconAd = "showIconAd(0,1024,0,0)";

/// An activity with one loop that is heard and one that it has paused itself.
class Noisy final : public Activity {
 public:
  // Goes up and down with construction and destruction, so a test can tell an activity that was
  // kept from one that was destroyed.
  static inline int alive = 0;

  Noisy() : Activity({}) {
    ++alive;
    add_hint_hand();
    run(loop_sound("crying-18.mp3"));
    // This loop must stay silent after a resume: resuming may bring back only what the pause
    // screen or pop-up has stopped itself.
    tool_sound.start_paused();
  }
  ~Noisy() override { --alive; }

 private:
  void press() override {}
  void drag() override {}
  void release() override {}

  SoundLoop tool_sound{"towel.mp3"};
};

class Leaving : public testing::Test {
 protected:
  Leaving() {
    child.open_level_list();
    start_noisy();
  }
  // Runs after each test, so a missing asset fails the test even if it checks something else.
  void TearDown() override { EXPECT_THAT(child.names_of(Missing), IsEmpty()); }

  void start_noisy() {
    stage().replace(make_scene<Noisy>);
    child.wait(0.1s);
  }
  void pause() {
    child.tap("level_Button.png");
    child.wait(1.5s);
  }
  void ask_to_quit() {
    child.press_key();
    child.press_key();  // must not open it twice
  }
  /// The levels of the carousel from left to right.
  static std::vector<int> carousel() {
    // Sorts the level numbers by where their pictures stand on screen, so a result that begins
    // with 2 means that level 2 is leftmost.
    std::vector levels{1, 2, 3, 4, 5, 6, 7, 8};
    std::ranges::sort(levels, {}, [](int level) {
      return Child::centre_of(numbered("Level_Screen_%d.png", level)).x;
    });
    return levels;
  }

  Child child;
};

// One way out: how the screen is opened, which button is tapped, the scene that should follow and
// the host calls that should come first. Later calls are not compared.
struct Exit {
  bool from_pause;
  const char* button;
  const char* scene;
  std::vector<std::string> first_host_calls;
};

TEST_F(Leaving, EveryExitTellsTheHostAndEitherResumesOrDiscardsTheActivityWithItsLoops) {
  const std::vector<Exit> exits{
      {true,
       "zq_setting_Resume.png",
       "Noisy",
       {"bannerAdTop", "hideNativeAds", "rectangleBannerHide", "hideBannerAd", "isIconLoaded"}},
      {true,
       "zq_setting_Close.png",
       "Noisy",
       {"bannerAdTop", "rectangleBannerHide", kHideIconAd, "hideBannerAd", "isIconLoaded"}},
      {true,
       "zq_setting_Home.png",
       "main_screen",
       {"interstitialAd", "rectangleBannerHide", "hideNativeAds", "hideBannerAd"}},
      {true,
       "Level_Screen_1.png",
       "bag_pack_view",
       {"rectangleBannerHide", "interstitialAd", "bannerAdTop", kHideIconAd, "rectangleBannerHide",
        "hideBannerAd"}},
      {false, "Exit_No_New.png", "Noisy", {"rectangleBannerHide", "bannerAdTop", kHideIconAd}},
      {false,
       "Exit_Yes_New.png",
       "LevelScreen_New",
       {"interstitialAd", "rectangleBannerHide", kHideIconAd, "hideBanner"}},
      {false,
       "Level_Screen_1.png",
       "bag_pack_view",
       {"interstitialAd", "bannerAdTop", kHideIconAd, "rectangleBannerHide"}}};

  for (const Exit& exit : exits) {
    SCOPED_TRACE(exit.button);
    // Rows that start level 1 add to its play count. Back at 0, it leads the quit pop-up's
    // carousel again, since equal counts keep the order of the levels.
    store().set_int("LevelPlay1", 0);
    start_noisy();
    exit.from_pause ? pause() : ask_to_quit();
    EXPECT_THAT(Child::loops(), IsEmpty());

    // Marks where the log stands before the tap, so that calls made while opening the screen are
    // cut off below.
    const auto earlier = std::ssize(child.names_of(Host));
    child.tap(exit.button);
    auto calls = child.names_of(Host);
    calls.erase(calls.begin(), calls.begin() + earlier);
    // Cuts the list to the expected length. If too few calls came, it is filled up with empty
    // strings, and the comparison fails.
    calls.resize(exit.first_host_calls.size());
    EXPECT_EQ(calls, exit.first_host_calls);

    child.wait(0.6s);
    const bool resumed = exit.scene == std::string("Noisy");
    EXPECT_EQ(Child::scene_name(), exit.scene);
    EXPECT_EQ(Noisy::alive, resumed);
    // The bool serves as the length: one loop after a resume, none once the activity is discarded.
    EXPECT_EQ(Child::loops(), std::vector<std::string>(resumed, "crying-18.mp3"));
  }
}

TEST_F(Leaving, ThePauseScreenLeavesOnceWhateverIsPressedWithTwoFingers) {
  // Each button is paired with each, itself included, which makes 16 pairs.
  constexpr std::array kButtons{"zq_setting_Resume.png", "zq_setting_Close.png",
                                "zq_setting_Home.png", "Level_Screen_1.png"};
  for (const char* first : kButtons) {
    for (const char* second : kButtons) {
      // Resets the play counts in memory, so level 1 started by an earlier pair does not affect
      // this one.
      LevelValue = {};
      start_noisy();
      pause();
      // Both points are taken before the first press, which may already start to move or remove
      // the buttons.
      const std::array points{Child::centre_of(first), Child::centre_of(second)};
      const auto scenes = child.names_of(Scene).size();
      child.down(points[0], 0);
      child.down(points[1], 1);
      child.up(0);
      child.up(1);
      child.wait(2s);
      EXPECT_EQ(child.names_of(Scene).size(), scenes + 1) << first << " and " << second;
    }
  }
}

TEST_F(Leaving, CarouselsPutTheLeastPlayedFirstAndOnlyTheQuitPopUpReadsTheStore) {
  int level = 0;
  // Levels 1 to 8 get these counts in turn. Levels 2, 4, 6 and 7 have 0 and so come first in their
  // own order, followed by 3 with 1, 5 with 2, 1 with 3 and 8 with 5.
  for (const int count : {3, 0, 1, 0, 2, 0, 0, 5}) {
    store().set_int(numbered("LevelPlay%d", ++level), count);
  }
  pause();
  child.snapshot("0-shell-6-pause");
  EXPECT_THAT(carousel(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  child.tap("zq_setting_Close.png");

  ask_to_quit();
  child.snapshot("0-shell-7-quit");
  EXPECT_THAT(carousel(), ElementsAre(2, 4, 6, 7, 3, 5, 1, 8));
  // Level 1 is seventh in that order, so the carousel has to be swiped to the left before its
  // picture can be tapped.
  for (int swipe = 0; swipe < 3; ++swipe) child.drag({700, 100}, {100, 100});
  child.wait(2s);
  child.tap("Level_Screen_1.png");
  EXPECT_EQ(LEVELNO, 1);
  // Starting the level added one to the 3 stored above.
  EXPECT_EQ(store().get_int("LevelPlay1"), 4);
}

}  // namespace
}  // namespace quillobar

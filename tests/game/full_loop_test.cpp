#include "app/shared_state.h"
#include "app/stagecraft.h"
#include "support/play_through.h"
#include "support/shortcuts.h"

namespace quillobar {
namespace {

TEST(WholeGame, FromTheSplashThroughAllEightLevelsAndIntoTheFirstAgain) {
  Child child;
  child.answer("MoreCall(4)", "");  // the gate closes once a minute, as on the desktop
  child.open_level(1);
  Autoplay autoplay(child);
  for (const char* activity : kActivities) {
    EXPECT_EQ(Child::scene_name(), activity);
    autoplay.play_on();
    EXPECT_THAT(Child::loops(), IsEmpty()) << activity;
  }

  EXPECT_EQ(Child::scene_name(), "bag_pack_view");
  EXPECT_THAT(LevelValue, ElementsAre(0, 2, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_THAT(child.names_of(Event::Kind::Scene), Contains("baby_view"));
  EXPECT_THAT(child.names_of(Event::Kind::Missing), IsEmpty());
}

TEST(WholeGame, EveryLevelIsReachedFromTheListAndFromBothCarousels) {
  for (int level = 1; level <= MaxLevel; ++level) {
    const char* activity = kActivities[level - 1];
    Child child;
    child.open_level(1);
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
    EXPECT_EQ(LevelValue[level], level == 1 ? 4 : 3);
  }
}

}  // namespace
}  // namespace quillobar

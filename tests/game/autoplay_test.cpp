// The autoplay that the monkeys fall back on must finish from wherever a child can leave a level.
#include "support/catalogues.h"
#include "support/play_through.h"

namespace quillobar {
namespace {

TEST(Autoplay, DecoratesWhereTheOpenPageShowsOnlyLocks) {
  Child child;
  Child::notify(Player::Reward::Loaded);
  reach_decorating(child);
  child.tap("button_1.png");  // the curtains
  child.wait(1.2s);
  child.tap("arrow_down.png");
  child.wait(1.2s);
  ASSERT_EQ(Child::count_seen("CPV_Video_Ad_select.png"), 4);

  Autoplay(child).finish_level();
}

TEST(Autoplay, WaitsOutTheLoadingScreen) {
  Child child;
  child.open_level(7);
  Autoplay autoplay(child);
  autoplay.finish_level();
  child.tap("zq_level_complete_Next.png");
  ASSERT_EQ(Child::scene_name(), "Loading_screen_new");

  autoplay.step();
  EXPECT_EQ(Child::scene_name(), "room_cleaning_view");
}

}  // namespace
}  // namespace quillobar

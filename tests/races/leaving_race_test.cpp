#include <atomic>
#include <thread>

#include "app/stagecraft.h"
#include "bridge/plumera.h"
#include "support/catalogues.h"
#include "support/play_through.h"

namespace quillobar {
namespace {

/// The advertising layer's thread. It reports without a pause, and grants rewards once told to.
class Advertiser {
 public:
  /// Returns when a reward is on its way, with more to follow.
  void start_rewarding() {
    rewarding_.store(true, kUnordered);
    while (!has_rewarded_.load(kUnordered)) std::this_thread::yield();
  }

 private:
  /// Any stronger order would synchronise the two threads, and hide the races that are looked for.
  static constexpr auto kUnordered = std::memory_order_relaxed;

  void report() {
    Plumera::PlumeraOnRewardADLoaded();
    Plumera::PlumeraOnRewardAdFailedToLoad();
    if (!rewarding_.load(kUnordered)) return;
    Plumera::PlumeraOnUserEarnedReward();
    has_rewarded_.store(true, kUnordered);
  }

  std::atomic<bool> rewarding_ = false;
  std::atomic<bool> has_rewarded_ = false;
  std::jthread thread_{[this](const std::stop_token& stop) {
    for (; !stop.stop_requested(); std::this_thread::yield()) report();
  }};
};

struct CatalogueScene {
  const char* name;
  void (*reach)(Child&);
  const char* tab;
  const char* locked_item;
  const char* key;

  friend std::ostream& operator<<(std::ostream& out, const CatalogueScene& scene) {
    return out << scene.name;
  }
};

class LeavingRace : public testing::TestWithParam<CatalogueScene> {
 protected:
  LeavingRace() {
    Child::notify(Player::Reward::Loaded);
    GetParam().reach(child);
    for (const char* image : {GetParam().tab, GetParam().locked_item, "JQ_watch_btn.png"}) {
      child.tap(image);
      child.wait(1.2s);
    }
    EXPECT_THAT(child.names_of(Event::Kind::Host), Contains("RewardVideoAD"));
  }

  void quit_to_level_list() {
    child.press_key();
    child.tap("Exit_Yes_New.png");
    child.wait(0.5s);
    EXPECT_EQ(Child::scene_name(), "LevelScreen_New");
  }

  static bool is_unlocked() { return store().get_int(GetParam().key) == 1; }

  Child child;
};
INSTANTIATE_TEST_SUITE_P(, LeavingRace,
                         testing::Values(CatalogueScene{"Care", reach_dress_up, "hat_panel_1.png",
                                                        "hat_panel_3.png", "babyview_2_3"},
                                         CatalogueScene{"Nursery", reach_decorating, "button_3.png",
                                                        "wall_panel_3.png", "decorationview_4_3"}));

TEST_P(LeavingRace, ARewardOneFrameAheadOfLeavingCounts) {
  Advertiser advertiser;
  advertiser.start_rewarding();
  child.wait(Child::kFrame);
  quit_to_level_list();
  EXPECT_TRUE(is_unlocked());
}

TEST_P(LeavingRace, RewardsOnTheirWayAsThePlayerQuitsDoNothing) {
  Advertiser advertiser;
  advertiser.start_rewarding();
  quit_to_level_list();
  EXPECT_FALSE(is_unlocked());
}

// Unlike the quit pop-up, this leaves the catalogue listening until it is destroyed.
TEST_P(LeavingRace, RewardsOnTheirWayAsTheSceneIsDestroyedDoNothing) {
  Advertiser advertiser;
  advertiser.start_rewarding();
  stage().replace(make_scene<Layer>);
  child.tap(kCentre);
  child.wait(0.5s);
  EXPECT_FALSE(is_unlocked());
}

}  // namespace
}  // namespace quillobar

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "app/shared_state.h"
#include "bridge/plumera.h"
#include "engine/services/mailbox.h"

namespace quillobar {
namespace {

/// Treats the bridge as a catalogue does. What it keeps is unguarded on purpose.
class Visit final : public PlumeraRewardListener {
 public:
  void watch() { Plumera::setPlumeraRewardListener(this); }
  void onUserEarnedReward() override {
    EXPECT_EQ(std::this_thread::get_id(), engine_thread);
    ++rewards;
    Plumera::removePlumeraRewardListener();
  }

  const std::thread::id engine_thread = std::this_thread::get_id();
  const bool shows_locks = LockManage;
  int rewards = 0;
};

TEST(RewardRace, RewardsComeOnTheEnginesThreadOrNotAtAllWhileListenersComeAndGo) {
  std::jthread advertising([](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      Plumera::PlumeraOnRewardADLoaded();
      Plumera::PlumeraOnRewardAdFailedToLoad();
      Plumera::PlumeraOnUserEarnedReward();
      std::this_thread::yield();
    }
  });

  for (int round = 0; round < 200; ++round) {
    auto visit = std::make_unique<Visit>();
    visit->watch();
    while (visit->rewards == 0) {
      std::this_thread::yield();
      engine::run_posted_jobs();
    }
    EXPECT_EQ(visit->rewards, 1);

    // This time the scene is left while the rewards are on their way.
    visit->watch();
    std::this_thread::yield();
    visit.reset();
    engine::run_posted_jobs();
  }

  advertising = {};
  engine::run_posted_jobs();
  EXPECT_TRUE(Visit().shows_locks);
}

}  // namespace
}  // namespace quillobar

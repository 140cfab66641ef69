// All of the game that a thread other than the engine's ever runs.
#include <atomic>

#include "app/shared_state.h"
#include "bridge/plumera.h"
#include "engine/services/mailbox.h"

namespace quillobar {
namespace {

std::atomic<PlumeraRewardListener*> plumeraRewardListener = nullptr;

void notify_listener(void (PlumeraRewardListener::*news)()) {
  // Only the engine's thread may look behind the pointer: that is where listeners are destroyed.
  if (PlumeraRewardListener* listener = plumeraRewardListener) {
    engine::post_to_engine_thread([listener, news] {
      if (listener == plumeraRewardListener) (listener->*news)();
    });
  }
}

}  // namespace

PlumeraRewardListener::~PlumeraRewardListener() {
  if (plumeraRewardListener == this) Plumera::removePlumeraRewardListener();
}

void Plumera::setPlumeraRewardListener(PlumeraRewardListener* listener) {
  plumeraRewardListener = listener;
}

void Plumera::removePlumeraRewardListener() { plumeraRewardListener = nullptr; }

void Plumera::PlumeraOnRewardADLoaded() {
  LockManage = true;
  notify_listener(&PlumeraRewardListener::onRewardAdLoaded);
}

void Plumera::PlumeraOnRewardAdFailedToLoad() {
  notify_listener(&PlumeraRewardListener::onRewardAdFailedToLoad);
}

void Plumera::PlumeraOnUserEarnedReward() {
  notify_listener(&PlumeraRewardListener::onUserEarnedReward);
}

}  // namespace quillobar

/*
 * Turns the game's advertising calls into calls of the host's Java methods. Plain orders go
 * through tell and questions through ask, whose text answers are read as YES or as a number; calls
 * with arguments spell out their own signature.
 */
#include "bridge/plumera.h"

#include "bridge/host_call.h"
#include "engine/engine.h"

namespace quillobar {
namespace {

void tell(const char* method) { call_host({kAdvertisingBridge, method, "()V"}); }

std::string ask(const char* method) {
  return call_host({kAdvertisingBridge, method, "()Ljava/lang/String;"});
}

}  // namespace

// Goes to the host activity, not to the advertising bridge that tell uses.
void Plumera::LoadPlumera() { call_host({kHostActivity, "PlumeraConsent", "()V"}); }

// An answer other than exactly YES, the empty one included, counts as not loaded.
bool Plumera::isIconADLoaded() { return ask("isIconLoaded") == "YES"; }
bool Plumera::isInterstitalADLoaded() { return ask("isLoadinterstitialAd") == "YES"; }
int Plumera::getBannerHeight() { return leading_number(ask("bannerHeight")).value_or(0); }

void Plumera::showBannerAdsTop() { tell("bannerAdTop"); }
void Plumera::hideBannerAds() { tell("hideBanner"); }
void Plumera::showInterstitialAds() { tell("interstitialAd"); }
void Plumera::hideRectangleBanner() { tell("rectangleBannerHide"); }
void Plumera::showMoreApps() { tell("moreApps"); }
void Plumera::showRewardAds() { tell("RewardVideoAD"); }

void Plumera::showRectangleBanner(rectangleBannerPostion position) {
  call_host({kAdvertisingBridge, "showRectangleBanner", "(I)V"}, {static_cast<int>(position)});
}

void Plumera::showIconAd(float x, float y, float width, float height) {
  const engine::Window& window = engine::window();
  const auto [left, top] = window.to_pixels({x - width / 2, y + height / 2});
  // Design units count upwards and pixels downwards, so a height is converted as a point that far
  // below the top edge: 100 in a window 1024 high is passed as y 924.
  const auto [across, down] = window.to_pixels({width, window.size().y - height});
  call_host({kAdvertisingBridge, "showIconAd", "(IIII)V"},
            {static_cast<int>(left), static_cast<int>(top), static_cast<int>(across),
             static_cast<int>(down)});
}

// The host takes a rectangle without size as the order to hide.
void Plumera::hideIconAd() { showIconAd(0, 0, 0, 0); }

}  // namespace quillobar

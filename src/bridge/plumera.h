#pragma once

namespace quillobar {

/// Hears of rewarded videos, on the engine's thread. It unregisters itself when it is destroyed.
class PlumeraRewardListener {
 public:
  virtual ~PlumeraRewardListener();

  virtual void onRewardAdLoaded() {}
  virtual void onRewardAdFailedToLoad() {}
  virtual void onUserEarnedReward() {}
};

/// The bridge to the host's advertising layer.
class Plumera {
 public:
  enum class rectangleBannerPostion { AboveContent = 1 };

  /// Asks for consent and starts the advertising layer.
  static void LoadPlumera();

  static bool isIconADLoaded();
  static bool isInterstitalADLoaded();
  /// In pixels; 0 when the host gives no number.
  static int getBannerHeight();

  static void showBannerAdsTop();
  static void hideBannerAds();
  static void showInterstitialAds();
  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();
  /// Takes the centre and the size in design units.
  static void showIconAd(float x, float y, float width, float height);
  static void hideIconAd();
  static void showMoreApps();
  static void showRewardAds();

  /// There is one listener at most.
  static void setPlumeraRewardListener(PlumeraRewardListener* listener);
  static void removePlumeraRewardListener();

  // The advertising layer's notifications. These three alone may be called from any thread. The
  // listener hears of them at the start of the next frame, if it is still registered then.
  static void PlumeraOnRewardADLoaded();
  static void PlumeraOnRewardAdFailedToLoad();
  static void PlumeraOnUserEarnedReward();
};

}  // namespace quillobar

#pragma once

#include <string>

namespace quillobar {

/// The host activity: sharing, reviews, sponsors and the values that it fetches for the game.
class AdSponsor {
 public:
  static void shareGame();
  static void RateGame();
  static void AppOpenMethod();
  static void showSponsorAds();
  /// The remote display slot of a level, whose index counts from 0.
  static std::string Show_Level_No(int index);
  /// A remote value by its number.
  static std::string MoreMethod(int index);
};

/// The host's own banner.
class BannerAd {
 public:
  static void showBannerAd();
  static void hidebannerad();
};

/// The host's native advertisement.
class KrelNativeJNI {
 public:
  static void showNativeAds();
  static void hideNativeAds();
};

}  // namespace quillobar

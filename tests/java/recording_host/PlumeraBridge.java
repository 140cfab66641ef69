package com.sdk.plumera;

import static com.quillobar.test.Host.arrive;

public final class PlumeraBridge {
  public static String isLoadinterstitialAd() { return arrive("isLoadinterstitialAd"); }
  public static void interstitialAd() { arrive("interstitialAd"); }
  public static void bannerAdTop() { arrive("bannerAdTop"); }
  public static void hideBanner() { arrive("hideBanner"); }
  public static String bannerHeight() { return arrive("bannerHeight"); }
  public static void showRectangleBanner(int position) { arrive("showRectangleBanner", position); }
  public static void rectangleBannerHide() { arrive("rectangleBannerHide"); }
  public static String isIconLoaded() { return arrive("isIconLoaded"); }
  public static void showIconAd(int left, int top, int width, int height) {
    arrive("showIconAd", left, top, width, height);
  }
  public static void moreApps() { arrive("moreApps"); }
  public static void RewardVideoAD() { arrive("RewardVideoAD"); }
}

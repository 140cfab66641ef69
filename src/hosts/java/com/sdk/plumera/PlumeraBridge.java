package com.sdk.plumera;

/** What the game asks of the advertising layer. To be filled in: as it stands, there is none. */
public final class PlumeraBridge {
  private PlumeraBridge() {}

  /** "YES" once an interstitial has loaded. The splash waits up to a minute for that. */
  public static String isLoadinterstitialAd() {
    return "YES";
  }

  /** Show the interstitial. */
  public static void interstitialAd() {}

  /** Show the banner at the top of the surface. */
  public static void bannerAdTop() {}

  /** Hide the top banner. */
  public static void hideBanner() {}

  /** The top banner's height in pixels, in decimal. Activities keep that strip free. */
  public static String bannerHeight() {
    return "0";
  }

  /** Show the rectangle banner. The position is always 1. */
  public static void showRectangleBanner(int position) {}

  public static void rectangleBannerHide() {}

  /** "YES" once an icon advertisement has loaded. */
  public static String isIconLoaded() {
    return "NO";
  }

  /** Show the icon there, in pixels from the surface's top left. A box without size hides it. */
  public static void showIconAd(int left, int top, int width, int height) {}

  /** Open the page of further apps. */
  public static void moreApps() {}

  /** Play a rewarded video, and report on it through {@link PlumeraRewardedAdmob}. */
  public static void RewardVideoAD() {}
}

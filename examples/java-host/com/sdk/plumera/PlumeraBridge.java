package com.sdk.plumera;

import com.example.host.Calls;

/**
 * What the game asks of the advertising layer. This host has none, and answers as a host without
 * advertisements should.
 */
public final class PlumeraBridge {
  private PlumeraBridge() {}

  /**
   * "YES" once an interstitial has loaded. The splash asks every second while its bar fills, and
   * takes 8 s after a "YES", or 62 s without one.
   */
  public static String isLoadinterstitialAd() {
    Calls.heard("isLoadinterstitialAd");
    return "YES";
  }

  /** Show the interstitial. */
  public static void interstitialAd() {
    Calls.heard("interstitialAd");
  }

  /** Show the banner at the top of the surface. */
  public static void bannerAdTop() {
    Calls.heard("bannerAdTop");
  }

  /** Hide the top banner. */
  public static void hideBanner() {
    Calls.heard("hideBanner");
  }

  /**
   * The top banner's height in pixels, in decimal. Each activity asks as it opens and then every
   * second, until an answer lies above 0 and below the surface's height at launch: it then leaves
   * that strip at its top free, and asks no more.
   */
  public static String bannerHeight() {
    Calls.heard("bannerHeight");
    return "0";
  }

  /** Show the rectangle banner. The position is always 1. */
  public static void showRectangleBanner(int position) {
    Calls.heard("showRectangleBanner(" + position + ")");
  }

  public static void rectangleBannerHide() {
    Calls.heard("rectangleBannerHide");
  }

  /** "YES" once an icon advertisement has loaded. */
  public static String isIconLoaded() {
    Calls.heard("isIconLoaded");
    return "NO";
  }

  /**
   * Show the icon there, in pixels from the surface's top left; a box without size hides it. The
   * activities of levels 1, 2 and 6 ask for it as they open, whatever {@link #isIconLoaded} said:
   * show one only if there is one.
   */
  public static void showIconAd(int left, int top, int width, int height) {
    Calls.heard("showIconAd(" + left + ", " + top + ", " + width + ", " + height + ")");
  }

  /** Open the page of further apps. */
  public static void moreApps() {
    Calls.heard("moreApps");
  }

  /** Play a rewarded video, and report on it through {@link PlumeraRewardedAdmob}. */
  public static void RewardVideoAD() {
    Calls.heard("RewardVideoAD");
    PlumeraRewardedAdmob.PlumeraOnRewardAdFailedToLoad();
  }
}

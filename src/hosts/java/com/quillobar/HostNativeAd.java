package com.quillobar;

/** The native advertisement of the level list and the loading screen. To be filled in. */
public final class HostNativeAd {
  private HostNativeAd() {}

  public static void showNativeAds() {}

  public static void hideNativeAds() {}
}

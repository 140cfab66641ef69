package com.quillobar;

import com.example.host.Calls;

/** The native advertisement of the level list and the loading screen. */
public final class HostNativeAd {
  private HostNativeAd() {}

  public static void showNativeAds() {
    Calls.heard("showNativeAds");
  }

  public static void hideNativeAds() {
    Calls.heard("hideNativeAds");
  }
}

package com.quillobar;

import static com.quillobar.test.Host.arrive;

public final class HostNativeAd {
  public static void showNativeAds() { arrive("showNativeAds"); }
  public static void hideNativeAds() { arrive("hideNativeAds"); }
}

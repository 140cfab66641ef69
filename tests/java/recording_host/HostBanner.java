package com.quillobar;

import static com.quillobar.test.Host.arrive;

public final class HostBanner {
  public static void showBannerAd() { arrive("showBannerAd"); }
  public static void hideBannerAd() { arrive("hideBannerAd"); }
  public static native void onAdClickedBannerNative();
  public static native void onAdClosedBannerNative();
  public static native void onAdFailedToLoadBannerNative();
  public static native void onAdImpressionBannerNative();
  public static native void onAdLoadedBannerNative();
  public static native void onAdOpenedBannerNative();
}

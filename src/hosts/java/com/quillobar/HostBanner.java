package com.quillobar;

/** The application's own banner, on the pause screen. To be filled in. */
public final class HostBanner {
  private HostBanner() {}

  public static void showBannerAd() {}

  public static void hideBannerAd() {}

  // The banner's news, from any thread. The game takes no notice of them.

  public static native void onAdClickedBannerNative();

  public static native void onAdClosedBannerNative();

  public static native void onAdFailedToLoadBannerNative();

  public static native void onAdImpressionBannerNative();

  public static native void onAdLoadedBannerNative();

  public static native void onAdOpenedBannerNative();
}

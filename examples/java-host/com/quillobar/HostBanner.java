package com.quillobar;

import com.example.host.Calls;

/** The application's own banner, on the pause screen. */
public final class HostBanner {
  private HostBanner() {}

  public static void showBannerAd() {
    Calls.heard("showBannerAd");
  }

  public static void hideBannerAd() {
    Calls.heard("hideBannerAd");
  }

  // The banner's news, for an advertising layer that reports it. The library takes them from any
  // thread, and the game takes no notice of them.

  public static native void onAdClickedBannerNative();

  public static native void onAdClosedBannerNative();

  public static native void onAdFailedToLoadBannerNative();

  public static native void onAdImpressionBannerNative();

  public static native void onAdLoadedBannerNative();

  public static native void onAdOpenedBannerNative();
}

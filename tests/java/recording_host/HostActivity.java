package com.quillobar;

import static com.quillobar.test.Host.arrive;

public final class HostActivity {
  public static void PlumeraConsent() { arrive("PlumeraConsent"); }
  public static void AppOpenMethod() { arrive("AppOpenMethod"); }
  public static void shareLink() { arrive("shareLink"); }
  public static void Review_Popup() { arrive("Review_Popup"); }
  public static void showSponsorAdsMethod() { arrive("showSponsorAdsMethod"); }
  public static String Show_Level_call(int index) { return arrive("Show_Level_call", index); }
  public static String MoreCall(int number) { return arrive("MoreCall", number); }
}

package com.quillobar;

/** What the game asks of the application itself. To be filled in. */
public final class HostActivity {
  private HostActivity() {}

  /** At launch: ask for consent, and start the advertising layer. */
  public static void PlumeraConsent() {}

  /** The splash is over: show an app-open advertisement. */
  public static void AppOpenMethod() {}

  /** Offer to share a link to the game. */
  public static void shareLink() {}

  /** Ask for a review. */
  public static void Review_Popup() {}

  /** Open the sponsor's page. */
  public static void showSponsorAdsMethod() {}

  /** The slot, 1 to 8, in the level list of the level with that index from 0. Empty: its own. */
  public static String Show_Level_call(int index) {
    return "";
  }

  /** A remote value. Number 4 is the seconds of play between task-complete views. Empty: 60. */
  public static String MoreCall(int number) {
    return "";
  }
}

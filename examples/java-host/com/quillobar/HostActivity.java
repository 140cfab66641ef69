package com.quillobar;

import com.example.host.Calls;

/** What the game asks of the application itself. */
public final class HostActivity {
  private HostActivity() {}

  /** The studio splash has opened: ask for consent, and start the advertising layer. */
  public static void PlumeraConsent() {
    Calls.heard("PlumeraConsent");
  }

  /** The splash is over: show an app-open advertisement. */
  public static void AppOpenMethod() {
    Calls.heard("AppOpenMethod");
  }

  /** Offer to share a link to the game. */
  public static void shareLink() {
    Calls.heard("shareLink");
  }

  /** Ask for a review. */
  public static void Review_Popup() {
    Calls.heard("Review_Popup");
  }

  /** Open the sponsor's page. */
  public static void showSponsorAdsMethod() {
    Calls.heard("showSponsorAdsMethod");
  }

  /**
   * The slot, 1 to 8, in which the level list shows the level with this index from 0. Any other
   * answer, the empty one included, leaves the level in its own slot. A level sent to another's
   * slot does not move that one away, so name each slot once. Asked twice in a row, as the level
   * list opens: the second answer counts.
   */
  public static String Show_Level_call(int index) {
    Calls.heard("Show_Level_call(" + index + ")");
    return "";
  }

  /**
   * A remote value, asked as the main menu opens: number 3, whose answer is not used, and then
   * number 4, the seconds of play between task-complete views (60 for an answer that is not a
   * number). Each is asked twice in a row: the second answer counts.
   */
  public static String MoreCall(int number) {
    Calls.heard("MoreCall(" + number + ")");
    return "";
  }
}

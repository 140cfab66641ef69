package com.quillobar;

/** A host with only this class, whose few methods are not quite the ones that the game calls. */
public final class HostActivity {
  public void shareLink() {
    throw new AssertionError("not static");
  }

  public static int MoreCall(int number) {
    return 5;
  }
}

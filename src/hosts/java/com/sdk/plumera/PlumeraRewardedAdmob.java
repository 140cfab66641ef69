package com.sdk.plumera;

/** The advertising layer's news of rewarded videos. Any thread may send them, at any time. */
public final class PlumeraRewardedAdmob {
  private PlumeraRewardedAdmob() {}

  /** A video is ready. From now on the game may lock catalogue items behind one. */
  public static native void PlumeraOnRewardADLoaded();

  public static native void PlumeraOnRewardAdFailedToLoad();

  /** The player has watched the video to its end. */
  public static native void PlumeraOnUserEarnedReward();
}

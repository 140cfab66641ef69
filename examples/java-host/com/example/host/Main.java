package com.example.host;

import com.quillobar.Quillobar;
import com.sdk.plumera.PlumeraRewardedAdmob;

/**
 * A whole host for the game: it makes the context, drives the frames, passes a child's touches on,
 * answers every call, and ends.
 *
 * <pre>
 * java -Djava.library.path=build -cp build/quillobar.jar:build/example-host.jar \
 *     com.example.host.Main build/assets [data folder]
 * </pre>
 *
 * <p>It exits with 0 once its visitor has been through the splash, the main menu, the level list,
 * the first activity, the pause screen and the quit pop-up; with 1 if the game cannot be shown or
 * the visitor waits in vain.
 */
public final class Main {
  /** In pixels, at 3:4 as the game likes best. */
  private static final int WIDTH = 480;

  private static final int HEIGHT = 640;
  private static final long FRAME_NANOS = 1_000_000_000L / 60;
  private static final long PATIENCE_NANOS = 120_000_000_000L;

  private Main() {}

  public static void main(String[] arguments) throws InterruptedException {
    if (arguments.length < 1 || arguments.length > 2) {
      System.err.println("usage: Main ASSET_FOLDER [DATA_FOLDER]");
      System.exit(2);
    }
    System.loadLibrary("quillobar");
    Quillobar.setFolders(arguments[0], arguments.length > 1 ? arguments[1] : null);

    int[] attributes = Quillobar.contextAttributes();
    if (attributes == null || !Egl.open(WIDTH, HEIGHT, attributes)) System.exit(1);
    if (!Quillobar.surfaceCreated(WIDTH, HEIGHT)) System.exit(1); // standard error says why
    Quillobar.skipsUnchangedSwaps(true); // the loop swaps only frames with news

    // An advertising layer reports on its videos from a thread of its own. This host has none.
    Thread advertising = new Thread(PlumeraRewardedAdmob::PlumeraOnRewardAdFailedToLoad);
    advertising.start();
    advertising.join();

    Visitor child = visitor();
    boolean ended = !play(child);
    Quillobar.pause(); // saves, and falls silent
    Egl.close();
    if (!child.isDone()) {
      System.err.println(ended ? "The game ended early." : "In vain, waited for " + child.awaited());
      System.exit(1);
    }
    System.out.println("The visit is over.");
  }

  private static Visitor visitor() {
    return new Visitor(WIDTH, HEIGHT)
        .waitFor("MoreCall(4)") // the main menu
        .rest(1.5)
        .tap(614, 346) // Play, once it has risen
        .waitFor("Show_Level_call(7)") // the level list
        .rest(2)
        .tap(218, 584) // the first level, once the list has scrolled
        .waitFor("bannerHeight") // its activity
        .rest(2)
        .drag(644, 178, 650, 190, 4) // the phone
        .rest(3)
        .tap(45, 941) // pause
        .waitFor("showBannerAd")
        .rest(1.5)
        .tap(130, 540) // resume
        .waitFor("hideBannerAd")
        .rest(1.5)
        .back()
        .waitFor("showRectangleBanner(1)") // the quit pop-up
        .rest(1.5)
        .tap(370, 326) // No
        .waitFor("rectangleBannerHide")
        .rest(3);
  }

  /**
   * Draws frames until the visit is over, 60 a second at most.
   *
   * @return false if the game ended itself, as it does after Back on the main menu
   */
  private static boolean play(Visitor child) throws InterruptedException {
    long start = System.nanoTime();
    long next = start;
    while (!child.isDone()) {
      long now = System.nanoTime();
      if (now - start > PATIENCE_NANOS) return true;
      if (!Quillobar.drawFrame(now)) return false;
      // Presenting the same picture again is work wasted. Without a swap, nothing waits for the
      // display, so the loop keeps its own pace.
      if (Quillobar.frameChanged()) Egl.swapBuffers();
      child.act(now);

      next += FRAME_NANOS;
      long early = next - System.nanoTime();
      if (early > 0) {
        Thread.sleep(early / 1_000_000, (int) (early % 1_000_000));
      } else {
        next = System.nanoTime(); // behind: no rush to catch up
      }
    }
    return true;
  }
}

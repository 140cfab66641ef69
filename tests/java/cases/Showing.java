package com.quillobar.test;

import static com.quillobar.test.Check.expect;

import com.quillobar.Quillobar;
import java.io.IOException;

/**
 * What each kind of host pays to show a screen at rest: copies of the whole picture over the
 * surface, and pixels drawn. The quit pop-up over the level list turns its badges every 0.2 s, and
 * the rest stands still.
 */
final class Showing {
  private static final int FRAMES = 120;
  private static final String POP_UP = "level-screen-bg.png";

  /** Of the renderer since the present surface: copies, then pixels. */
  private static native long[] counts();

  /** What the surface said it keeps at the last frame, as EGL counts a buffer's age. */
  private static native int surfaceAge();

  private static Surface toThePopUp() throws IOException {
    Surface surface = Surface.launch("java_probe", null);
    surface.playToMenu();
    surface.tapPlay();
    surface.tap(218, 584);
    Quillobar.keyReleased();
    surface.play(2);
    surface.expectPicture(POP_UP);
    return surface;
  }

  /** What the frames between the two counts cost, a frame on average. */
  private static void tell(String host, long[] before, long[] after, int changed) {
    System.out.printf(
        "%s: %.2f copies and %d pixels drawn a frame, %d of %d frames with news%n",
        host,
        (after[0] - before[0]) / (double) FRAMES,
        (after[1] - before[1]) / FRAMES,
        changed,
        FRAMES);
  }

  /** Frames as a host at full speed draws them, and how many had something new. */
  private static int rest(Surface surface, boolean clearing) {
    int changed = 0;
    for (int frame = 0; frame < FRAMES; frame++) {
      if (clearing) Surface.clear();
      expect(surface.briefFrame(), "the game goes on");
      if (Quillobar.frameChanged()) changed++;
    }
    return changed;
  }

  /** It may draw on the surface itself between frames: each frame puts the whole picture back. */
  static void swappingEveryFrame() throws IOException {
    Surface surface = toThePopUp();
    long[] before = counts();
    int changed = rest(surface, true);
    long[] after = counts();
    tell("swapping every frame", before, after, changed);
    surface.expectPicture(POP_UP);
    expect(surfaceAge() != 1, "a pbuffer that says it keeps nothing");
    expect(after[0] - before[0] == FRAMES, after[0] - before[0] + " copies in " + FRAMES);
    expect(changed > 0 && changed < FRAMES / 4, changed + " frames with news");
  }

  /** A frame without news puts nothing on the surface. */
  static void skippingTheSwap() throws IOException {
    Surface surface = toThePopUp();
    Quillobar.skipsUnchangedSwaps(true);
    long[] before = counts();
    int changed = rest(surface, false);
    long[] after = counts();
    tell("skipping the swap", before, after, changed);
    surface.expectPicture(POP_UP);
    expect(changed > 0 && changed < FRAMES / 4, changed + " frames with news");
    expect(after[0] - before[0] == changed, after[0] - before[0] + " copies, " + changed + " news");
    long pixels = (after[1] - before[1]) / changed;
    expect(pixels < 360 * 640 / 4, pixels + " pixels drawn a frame with news");
  }

  /**
   * Mesa's pbuffers on its surfaceless platform keep nothing, by what they say, and none of their
   * configurations can be asked to: there the host is taken at its word, and pays as one that
   * swaps every frame. Where one can, nothing is copied, and only what changed is drawn.
   */
  static void onAPreservedSurface() throws IOException {
    Surface surface = toThePopUp();
    boolean preserved = Surface.preserve();
    System.out.println(preserved ? "the pbuffer is preserved" : "the pbuffer cannot be preserved");
    long[] before = counts();
    int changed = rest(surface, false);
    long[] after = counts();
    tell(preserved ? "preserved" : "asking in vain for a preserved surface", before, after, changed);
    surface.expectPicture(POP_UP);
    expect(surfaceAge() == (preserved ? 1 : 0), "the surface's age as EGL says it");
    long copies = after[0] - before[0];
    expect(copies == (preserved ? 0 : FRAMES), copies + " copies in " + FRAMES);
    long pixels = (after[1] - before[1]) / changed;
    expect(pixels < 360 * 640 / 4, pixels + " pixels drawn a frame with news");
  }

  private Showing() {}
}

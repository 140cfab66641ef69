package com.quillobar.test;

import static com.quillobar.test.Check.expect;

import com.quillobar.Quillobar;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** An off-screen view of the game, with a clock of its own. Points are in design units. */
final class Surface {
  static final Path ASSETS = Check.BUILD.resolve("assets");
  /** Long, to spare frames, but short of what the game takes for a stall. */
  private static final long FRAME_NANOS = 200_000_000;
  /** As a host draws at full speed. */
  private static final long BRIEF_FRAME_NANOS = 16_666_667;

  private int width;
  private int height;
  private long now = -5 * FRAME_NANOS; // the origin of System.nanoTime() is arbitrary

  static {
    System.loadLibrary("java_surface");
  }

  private static native void newContext(int width, int height, int[] attributes);

  /**
   * Leaves the context as a host of its own drawing might: texture unit 1 active, the depth test
   * on over depths of 0, and a framebuffer of one pixel bound.
   */
  static native void disarrange();

  static native void clear();

  /** Asks that swapping keep the surface's pixels, and says whether it will. */
  static native boolean preserve();

  private static native byte[] readPixels(int width, int height);

  private static native void catchErrors();

  private static native String caughtErrors();

  /** What is written on standard error meanwhile. */
  static String errorsDuring(Runnable work) {
    String errors;
    catchErrors();
    try {
      work.run();
    } finally {
      errors = caughtErrors();
    }
    return errors;
  }

  /** Expects a single line on standard error meanwhile, with those words. */
  static void expectSaid(String words, Runnable work) {
    String said = errorsDuring(work);
    expect(said.lines().count() == 1 && said.contains(words), "one line on " + words + ": " + said);
  }

  /** Loads the library, and launches the game on a surface that is not 3:4. */
  static Surface launch(String library, Path data) {
    System.loadLibrary(library);
    Quillobar.setFolders(ASSETS.toString(), data == null ? null : data.toString());
    Surface surface = new Surface();
    expect(surface.create(360, 640), "a launch");
    return surface;
  }

  /** Throws away any context that there was. */
  boolean create(int width, int height) {
    makeContext(width, height);
    return Quillobar.surfaceCreated(width, height);
  }

  /** A context of the size of this surface's, current on this thread alone. */
  void makeContext(int width, int height) {
    this.width = width;
    this.height = height;
    newContext(width, height, Quillobar.contextAttributes());
  }

  void shrink(int width, int height) {
    this.width = width;
    this.height = height;
    Quillobar.surfaceChanged(width, height);
  }

  boolean frame() {
    return Quillobar.drawFrame(now += FRAME_NANOS);
  }

  boolean briefFrame() {
    return frameAfter(BRIEF_FRAME_NANOS);
  }

  boolean frameAfter(long nanos) {
    return Quillobar.drawFrame(now += nanos);
  }

  void play(double seconds) {
    for (int i = 0; i < seconds * 1e9 / FRAME_NANOS; i++) expect(frame(), "the game goes on");
  }

  /** Lets the longest splash pass, if need be, and the menu's buttons come in. */
  void playToMenu() throws IOException {
    for (int second = 0; second < 70 && !shows("main_screen_bg.png"); second++) play(1);
    expectPicture("main_screen_bg.png");
    play(1);
  }

  void tap(float x, float y) {
    press(x, y);
    lift(x, y);
    play(2);
  }

  void press(float x, float y) {
    touch(Quillobar.TOUCH_BEGAN, x, y);
  }

  void lift(float x, float y) {
    touch(Quillobar.TOUCH_ENDED, x, y);
  }

  private void touch(int phase, float x, float y) {
    Quillobar.touch(phase, 3, x * width / 768, (1024 - y) * height / 1024);
  }

  void tapPlay() {
    tap(614, 346);
  }

  void expectPicture(String name) throws IOException {
    expect(shows(name), name + " on the surface");
  }

  /** Whether a tenth or more of that picture is seen, drawn about the middle of the surface. */
  boolean shows(String name) throws IOException {
    BufferedImage picture = ImageIO.read(ASSETS.resolve(name).toFile());
    byte[] pixels = readPixels(width, height);
    int opaque = 0;
    int alike = 0;
    for (int y = 0; y < height; y += 3) {
      for (int x = 0; x < width; x += 3) {
        int u = (int) ((x + 0.5) * 768 / width - 384 + picture.getWidth() / 2.0);
        int v = (int) ((y + 0.5) * 1024 / height - 512 + picture.getHeight() / 2.0);
        if (u < 0 || v < 0 || u >= picture.getWidth() || v >= picture.getHeight()) continue;
        int colour = picture.getRGB(u, v);
        if (colour >>> 24 != 255) continue;
        opaque++;
        if (isAlike(colour, pixels, 4 * (y * width + x))) alike++;
      }
    }
    return alike > opaque / 10;
  }

  private static boolean isAlike(int colour, byte[] pixels, int at) {
    for (int channel = 0; channel < 3; channel++) {
      int wanted = colour >> (16 - 8 * channel) & 255;
      if (Math.abs(wanted - (pixels[at + channel] & 255)) > 2) return false;
    }
    return true;
  }
}

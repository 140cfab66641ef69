package com.quillobar;

/**
 * The game, as its host drives it. Call {@code System.loadLibrary("quillobar")} first, and then
 * these methods from the thread that owns the GL context: once a surface is made, a call from any
 * other thread is ignored, and standard error says so the first time for each method. Only {@link
 * #contextAttributes} and {@link #surfaceCreated} may come from any thread.
 */
public final class Quillobar {
  public static final int TOUCH_BEGAN = 0;
  public static final int TOUCH_MOVED = 1;
  public static final int TOUCH_ENDED = 2;
  public static final int TOUCH_CANCELLED = 3;

  private Quillobar() {}

  /** Where the assets lie, and where progress is kept (null: nowhere). Before the first surface. */
  public static native void setFolders(String assets, String data);

  /** The context wanted: bits of red, green, blue, alpha, depth and stencil, then the samples. */
  public static native int[] contextAttributes();

  /**
   * A new OpenGL ES 3.0 context is current on this thread, which the game then takes for the
   * context's. The first launches the game; after a lost context, the game goes on where it was.
   * On a thread without a current EGL context it answers false, and the game draws nothing until
   * the next surface made with one.
   *
   * @return false if the game has ended or cannot be shown; standard error then says why not
   */
  public static native boolean surfaceCreated(int width, int height);

  /** The surface has a new size in pixels, under the same context. */
  public static native void surfaceChanged(int width, int height);

  /**
   * Moves the game on and draws it, unless it is paused, or comes too soon: the game keeps to 60
   * frames a second of this clock, drawing one that is a little early, as a display's may be. A
   * call too soon has nothing new. The host swaps the buffers. On a thread without a current EGL
   * context it does nothing, and says so on standard error each time.
   *
   * @param nanoTime the frame's time on a steady clock, such as {@link System#nanoTime}
   * @return false once the game has ended itself
   */
  public static native boolean drawFrame(long nanoTime);

  /**
   * Whether the last {@link #drawFrame} has anything new to show. When it has not, what is shown
   * is right, and the host need not swap the buffers. Unless the host said with {@link
   * #skipsUnchangedSwaps} that it skips them, a frame leaves the whole picture on the surface, new
   * or not, so swapping after it anyway shows the same picture again. A frame that draws nothing,
   * such as one while paused or one that comes too soon, has nothing new. After a new surface, a
   * new size or {@link #resume}, the next frame that draws has, and draws it whole.
   */
  public static native boolean frameChanged();

  /**
   * Says whether the host leaves the buffers unswapped after each {@link #drawFrame} for which
   * {@link #frameChanged} is false. Where it does, the game puts nothing on a surface for such a
   * frame, even one that keeps nothing from one swap to the next, and the host must then not swap.
   * False until told otherwise. May be called at any time, and holds from the next frame.
   */
  public static native void skipsUnchangedSwaps(boolean skips);

  /** One of the TOUCH_ phases of a finger, in pixels from the surface's top left. */
  public static native void touch(int phase, int finger, float x, float y);

  /** The Back key was released. */
  public static native void keyReleased();

  /** The host goes out of sight: the game saves, stands still and is silent. */
  public static native void pause();

  /** The host is back. */
  public static native void resume();
}

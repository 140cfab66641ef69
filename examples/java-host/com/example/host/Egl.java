package com.example.host;

/**
 * An OpenGL ES 3.0 context through EGL, from egl.cpp: a plain Java application has no binding of
 * its own. This one draws into a pbuffer, which needs no display; a window of the system's would
 * take its place in an application that is seen.
 */
final class Egl {
  static {
    System.loadLibrary("example_egl");
  }

  private Egl() {}

  /**
   * Makes a context with the attributes that the game asks for, on a surface of that size, and
   * makes it current on this thread. On failure, standard error says why.
   */
  static native boolean open(int width, int height, int[] attributes);

  static native void swapBuffers();

  /** Lets go of the context and the surface. */
  static native void close();
}

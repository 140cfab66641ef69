package com.quillobar.test;

import java.nio.file.Path;
import java.util.Objects;

/** Runs one case, given as a class and a static method. A case fails by throwing. */
public final class Check {
  static final Path BUILD = Path.of(System.getProperty("build"));
  static final Path SOURCE = Path.of(System.getProperty("source"));

  public static void main(String[] arguments) throws Exception {
    Class.forName("com.quillobar.test." + arguments[0])
        .getDeclaredMethod(arguments[1])
        .invoke(null);
  }

  static void expect(boolean truth, String what) {
    if (!truth) throw new AssertionError("expected: " + what);
  }

  static void expectEqual(Object wanted, Object found) {
    expect(Objects.equals(wanted, found), wanted + "\nbut found: " + found);
  }
}

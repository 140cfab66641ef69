package com.quillobar.test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.Function;

/** The mind of the classes in recording_host/. A call is written "MoreCall[4]" or "moreApps". */
public final class Host {
  /** What a host without advertisements says. */
  static final Function<String, String> PLAIN =
      call -> call.equals("isLoadinterstitialAd") ? "YES" : "";

  static final Function<String, String> THROWING =
      call -> {
        throw new IllegalStateException(call);
      };

  static final List<String> calls = new ArrayList<>();
  static Function<String, String> behaviour = PLAIN;

  public static String arrive(String method, int... arguments) {
    String call = arguments.length == 0 ? method : method + Arrays.toString(arguments);
    calls.add(call);
    return behaviour.apply(call);
  }
}

package com.example.host;

import java.util.ArrayList;
import java.util.List;

/** Every call that the game has made of this host, in order. Each is also printed. */
public final class Calls {
  private static final List<String> heard = new ArrayList<>();

  private Calls() {}

  /** A call is written as "moreApps" or "MoreCall(4)". */
  public static synchronized void heard(String call) {
    heard.add(call);
    System.out.println("host: " + call);
  }

  /** How many calls there have been so far. */
  static synchronized int count() {
    return heard.size();
  }

  /** Whether that call came after the first `mark` calls. */
  static synchronized boolean heardSince(int mark, String call) {
    return heard.subList(mark, heard.size()).contains(call);
  }
}

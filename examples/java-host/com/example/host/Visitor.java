package com.example.host;

import com.quillobar.Quillobar;
import java.util.ArrayDeque;
import java.util.Queue;

/**
 * A child at the screen, as a script that a window's events would replace: it waits for what the
 * game tells the host, and then touches. Points are in the game's design units, 768 by 1024 from
 * the lower left, and reach the game in the surface's pixels from the top left.
 */
final class Visitor {
  private static final int FINGER = 0;

  /** Something to do, a frame at a time, until it is done. */
  private interface Step {
    boolean act(long now);
  }

  private final int width;
  private final int height;
  private final Queue<Step> steps = new ArrayDeque<>();
  private String awaited = "nothing";
  private boolean started;
  private long since; // when the last step was done
  private int mark; // the calls heard when the last wait was over

  Visitor(int width, int height) {
    this.width = width;
    this.height = height;
  }

  /** Waits until the host hears that call, if it has not since the last wait. */
  Visitor waitFor(String call) {
    steps.add(
        now -> {
          awaited = call;
          if (!Calls.heardSince(mark, call)) return false;
          mark = Calls.count();
          return true;
        });
    return this;
  }

  Visitor rest(double seconds) {
    steps.add(now -> now - since >= seconds * 1e9);
    return this;
  }

  /** Down, a frame later up. */
  Visitor tap(float x, float y) {
    touch(Quillobar.TOUCH_BEGAN, x, y);
    touch(Quillobar.TOUCH_ENDED, x, y);
    return this;
  }

  /** Down, a move on each of the frames that follow, and up at the end. */
  Visitor drag(float fromX, float fromY, float toX, float toY, int moves) {
    touch(Quillobar.TOUCH_BEGAN, fromX, fromY);
    for (int move = 1; move <= moves; move++) {
      float part = (float) move / moves;
      touch(Quillobar.TOUCH_MOVED, fromX + part * (toX - fromX), fromY + part * (toY - fromY));
    }
    touch(Quillobar.TOUCH_ENDED, toX, toY);
    return this;
  }

  /** The Back key, released. */
  Visitor back() {
    steps.add(
        now -> {
          Quillobar.keyReleased();
          return true;
        });
    return this;
  }

  private void touch(int phase, float x, float y) {
    steps.add(
        now -> {
          Quillobar.touch(phase, FINGER, x * width / 768, (1024 - y) * height / 1024);
          return true;
        });
  }

  /** Once a frame: at most one touch, so that no finger moves twice in a frame. */
  void act(long now) {
    if (steps.isEmpty()) return;
    if (!started) {
      started = true;
      since = now;
    }
    if (!steps.peek().act(now)) return;
    steps.remove();
    since = now;
  }

  boolean isDone() {
    return steps.isEmpty();
  }

  /** What it waits for, if it is waiting. */
  String awaited() {
    return awaited;
  }
}

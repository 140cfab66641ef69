package com.quillobar.test;

import static com.quillobar.test.Check.expect;

import com.quillobar.Quillobar;
import java.io.IOException;
import java.util.Random;
import java.util.function.LongUnaryOperator;

/** However often its host calls, the game moves on at most 60 times a second of the host's clock. */
final class Pacing {
  private static final long SECOND = 1_000_000_000L;
  private static final long MILLISECOND = 1_000_000L;

  /** Frames that moved the game on and were drawn, since the launch. */
  private static native long framesDrawn();

  /**
   * Two seconds of a host's loop on the main menu, which moves in every frame: each call's time,
   * from the start, and the frames that the game should draw, at least and at most. A call after
   * the last frame drawn may draw the first.
   */
  private record Loop(String name, int calls, LongUnaryOperator time, int least, int most) {}

  static void loopsOfEveryPace() throws IOException {
    Surface surface = Surface.launch("java_probe", null);
    surface.playToMenu();
    Random random = new Random(7);
    Loop[] loops = {
      new Loop("a display of 60 Hz", 120, call -> call * SECOND / 60, 120, 120),
      new Loop(
          "a display of 60 Hz, a millisecond or two early or late",
          120,
          call -> call * SECOND / 60 + (long) ((random.nextDouble() * 4 - 2) * MILLISECOND),
          120,
          120),
      new Loop(
          "a display of 60 Hz, two milliseconds late and early by turns",
          120,
          call -> call * SECOND / 60 + (call % 2 == 0 ? 2 : -2) * MILLISECOND,
          120,
          120),
      new Loop("a display of 50 Hz", 100, call -> call * SECOND / 50, 100, 100),
      new Loop("unpaced, a call each millisecond", 2000, call -> call * MILLISECOND, 119, 121),
      new Loop("a display of 120 Hz", 240, call -> call * SECOND / 120, 119, 121),
    };
    for (Loop loop : loops) {
      long before = framesDrawn();
      long last = 0;
      for (int call = 1; call <= loop.calls; call++) {
        long time = loop.time.applyAsLong(call);
        expect(surface.frameAfter(time - last), "the game goes on");
        last = time;
      }
      long drawn = framesDrawn() - before;
      expect(drawn >= loop.least && drawn <= loop.most, drawn + " frames drawn: " + loop.name);
    }

    // A host that swaps after every call still shows the picture: where the surface keeps nothing,
    // a call too soon puts back the last frame drawn.
    expect(surface.frameAfter(SECOND / 60), "the game goes on");
    expect(Quillobar.frameChanged(), "a frame with news");
    Surface.clear();
    long before = framesDrawn();
    expect(surface.frameAfter(MILLISECOND), "the game goes on");
    expect(framesDrawn() == before && !Quillobar.frameChanged(), "no frame a millisecond on");
    surface.expectPicture("main_screen_bg.png");
  }

  private Pacing() {}
}

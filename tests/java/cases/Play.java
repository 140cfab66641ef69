package com.quillobar.test;

import static com.quillobar.test.Check.expect;

import java.io.IOException;

/** The real library, played by touches and judged by its pixels. */
final class Play {
  static void intoTheFirstTask() throws IOException {
    Surface surface = Surface.launch("quillobar", null);
    surface.play(3);
    surface.expectPicture("loading-screen-bg.png");
    surface.playToMenu();

    surface.tapPlay();
    surface.expectPicture("level-screen-bg.png");
    surface.tap(218, 584);
    surface.expectPicture("bag_view_bg.png");

    expect(!surface.shows("phone.png"), "the phone on its table");
    surface.tap(644, 178);
    surface.expectPicture("phone.png");
  }

  static void withAHostThatThrows() throws IOException {
    Host.behaviour = Host.THROWING;
    intoTheFirstTask();
    expect(Host.calls.contains("bannerHeight"), "the host is still asked");
  }
}

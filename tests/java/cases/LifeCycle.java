package com.quillobar.test;

import static com.quillobar.test.Check.expect;
import static com.quillobar.test.Check.expectEqual;

import com.quillobar.Quillobar;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CountDownLatch;

/** What a host may do to the real library, in and out of turn. */
final class LifeCycle {
  static void beforeTheSurface() throws IOException {
    System.loadLibrary("quillobar");
    expectEqual("[8, 8, 8, 8, 24, 8, 0]", Arrays.toString(Quillobar.contextAttributes()));
    Surface surface = new Surface();
    surface.play(1);
    surface.tapPlay();
    Quillobar.keyReleased();
    Quillobar.surfaceChanged(100, 100);

    // Each of these is a C++ exception inside, which standard error tells.
    Quillobar.setFolders(Surface.ASSETS.toString(), null);
    Surface.expectSaid(
        "this thread has no current EGL context",
        () -> expect(!Quillobar.surfaceCreated(360, 640), "no launch without a context"));
    Quillobar.setFolders(null, null);
    Surface.expectSaid(
        "no asset folder", () -> expect(!surface.create(360, 640), "no launch without assets"));
    Quillobar.setFolders(Surface.ASSETS.getParent().toString(), null);
    Surface.expectSaid(
        "holds no game", () -> expect(!surface.create(360, 640), "no launch without the game"));
    Quillobar.setFolders(Surface.ASSETS.toString(), null);
    Surface.expectSaid(
        "no size", () -> expect(!Quillobar.surfaceCreated(360, 0), "no launch without a size"));
    expectEqual(List.of(), Host.calls);

    Quillobar.pause();
    expect(surface.create(360, 640), "a launch");
    surface.play(20);
    expectEqual(List.of("PlumeraConsent"), Host.calls);
    Quillobar.resume();
    surface.playToMenu();
  }

  static void resizedAndLostSurface() throws IOException {
    Surface surface = Surface.launch("quillobar", null);
    surface.playToMenu();
    Host.calls.clear();

    expect(surface.create(600, 900), "a second context");
    surface.frame();
    surface.expectPicture("main_screen_bg.png");
    expectEqual(List.of(), Host.calls);

    surface.shrink(300, 400);
    Quillobar.surfaceChanged(0, 0);
    Quillobar.touch(-1, 0, 240, 265);
    Quillobar.touch(4, 0, 240, 265);
    Quillobar.touch(Quillobar.TOUCH_BEGAN, 0, Float.NaN, 265);
    expectEqual(List.of(), Host.calls);
    surface.tapPlay();
    surface.expectPicture("level-screen-bg.png");
    expect(Host.calls.contains("showIconAd[0, 400, 0, 0]"), "rectangles in the new size");
  }

  static void pauseAndResume() throws IOException {
    Surface surface = Surface.launch("quillobar", null);
    surface.play(1);
    Quillobar.pause();
    Surface.clear();
    surface.play(100);
    expect(!surface.shows("loading-screen-bg.png"), "no drawing while paused");

    Quillobar.resume();
    surface.frame();
    surface.expectPicture("loading-screen-bg.png");
    expectEqual(List.of("PlumeraConsent"), Host.calls);
    surface.playToMenu();
  }

  /**
   * A host may skip the swap after a frame with nothing new, or swap all the same. Here each swap
   * loses what the buffer held, as it may with a window's buffers.
   */
  static void framesWithNothingNew() throws IOException {
    Surface surface = Surface.launch("quillobar", null);
    surface.playToMenu();
    surface.tapPlay();
    surface.tap(218, 584);
    Quillobar.keyReleased();
    surface.play(2);
    String popUp = "level-screen-bg.png";
    surface.expectPicture(popUp);

    // Its badges turn every 0.2 s, and the rest stands still.
    int still = 0;
    for (int frame = 0; frame < 24; frame++) {
      Surface.clear();
      expect(surface.briefFrame(), "the game goes on");
      if (!Quillobar.frameChanged()) still++;
      surface.expectPicture(popUp);
    }
    expect(still > 12 && still < 24, still + " of 24 frames with nothing new");

    // Each of these is news to the frame that follows. Just after a turn of the badges, the next
    // few frames would have nothing new.
    Map<String, Runnable> news = new LinkedHashMap<>();
    news.put("a surface of the same size", () -> Quillobar.surfaceChanged(360, 640));
    news.put(
        "a return from the background",
        () -> {
          Quillobar.pause();
          surface.play(1);
          expect(!Quillobar.frameChanged(), "nothing new while paused");
          Quillobar.resume();
        });
    news.put("a finger on More games", () -> surface.press(540, 326));
    news.put("the finger lifted", () -> surface.lift(540, 326));
    for (Map.Entry<String, Runnable> item : news.entrySet()) {
      justAfterATurn(surface);
      item.getValue().run();
      Surface.clear();
      surface.briefFrame();
      expect(Quillobar.frameChanged(), "news after " + item.getKey());
      surface.expectPicture(popUp);
    }

    surface.press(370, 326); // No: back to the task
    Surface.clear();
    surface.briefFrame();
    expect(Quillobar.frameChanged(), "news after a scene change");
    surface.expectPicture("bag_view_bg.png");
  }

  /** Brief frames until the badges turn after frames without news, and one more, without. */
  private static void justAfterATurn(Surface surface) {
    int still = 0;
    for (int frame = 0; frame < 48; frame++) {
      surface.briefFrame();
      if (!Quillobar.frameChanged()) {
        still++;
      } else if (still < 2) {
        still = 0;
      } else {
        surface.briefFrame();
        expect(!Quillobar.frameChanged(), "nothing new just after a turn");
        return;
      }
    }
    expect(false, "a turn of the badges");
  }

  static void framesFromAThreadWithoutTheContext() throws IOException {
    Surface surface = Surface.launch("quillobar", null);
    String said =
        Surface.errorsDuring(() -> CompletableFuture.runAsync(() -> surface.play(10)).join());
    List<String> lines = said.lines().distinct().toList();
    expect(said.lines().count() == 50 && lines.size() == 1, "a line for each frame: " + said);
    expect(lines.get(0).contains("no current EGL context"), said);

    // Ten seconds went by unseen, and count as one short frame.
    surface.frame();
    surface.expectPicture("loading-screen-bg.png");
    surface.playToMenu();
  }

  /** As a host might that takes the UI thread for the context's. */
  static void surfaceFromAThreadWithoutTheContext() throws IOException {
    Surface surface = Surface.launch("quillobar", null);
    surface.play(3);
    Surface.expectSaid(
        "this thread has no current EGL context",
        () ->
            onAnotherThread(
                () -> expect(!Quillobar.surfaceCreated(360, 640), "no surface without a context")));

    // The game goes on, but cannot draw until it has a surface again.
    Surface.clear();
    expect(surface.frame(), "the game goes on");
    expect(!Quillobar.frameChanged(), "nothing new");
    expect(!surface.shows("loading-screen-bg.png"), "nothing drawn");
    expect(surface.create(360, 640), "a surface on the context's thread");
    surface.frame();
    surface.expectPicture("loading-screen-bg.png");
  }

  /**
   * Each of these would change the game, from the thread of its context. From another, with a
   * context of its own or none, it changes nothing, and says so once for each method.
   */
  static void callsFromAnotherThread() throws IOException {
    Surface surface = Surface.launch("quillobar", null);
    surface.playToMenu();
    Map<String, Runnable> calls = new LinkedHashMap<>();
    calls.put("keyReleased", Quillobar::keyReleased); // on the main menu, it ends the game
    calls.put(
        "touch",
        () -> {
          surface.press(614, 346); // Play
          surface.lift(614, 346);
        });
    calls.put("pause", Quillobar::pause);
    calls.put("resume", Quillobar::resume);
    calls.put("surfaceChanged", () -> Quillobar.surfaceChanged(100, 100));
    calls.put("skipsUnchangedSwaps", () -> Quillobar.skipsUnchangedSwaps(true));
    calls.put("setFolders", () -> Quillobar.setFolders(null, null));
    calls.put("frameChanged", () -> expect(!Quillobar.frameChanged(), "no answer"));
    calls.put(
        "drawFrame",
        () -> {
          surface.makeContext(360, 640);
          expect(surface.frame(), "the game goes on");
          try {
            expect(!surface.shows("main_screen_bg.png"), "nothing drawn on another context");
          } catch (IOException error) {
            throw new UncheckedIOException(error);
          }
        });
    for (Map.Entry<String, Runnable> call : calls.entrySet()) {
      Surface.expectSaid(
          call.getKey() + " is ignored",
          () ->
              onAnotherThread(
                  () -> {
                    call.getValue().run();
                    call.getValue().run();
                  }));
    }

    expect(Quillobar.frameChanged(), "the last frame's news, as it was");
    Surface.clear();
    expect(surface.frame(), "the game goes on");
    expect(Quillobar.frameChanged(), "frames move on");
    surface.expectPicture("main_screen_bg.png");
    expect(!Host.calls.contains("Show_Level_call[7]"), "no level list");
  }

  /** As the guide has it: a pause, the surface lost, a new one on a new thread, then a resume. */
  static void surfaceLostOutOfSight() throws IOException {
    Surface surface = Surface.launch("quillobar", null);
    surface.playToMenu();
    Quillobar.pause();
    onAnotherThread(
        () -> {
          Surface.expectSaid("resume is ignored", Quillobar::resume);
          expect(surface.create(360, 640), "a surface on a new thread");
          Surface.clear();
          surface.play(1);
          Quillobar.resume();
          try {
            expect(!surface.shows("main_screen_bg.png"), "nothing drawn while paused");
            surface.frame();
            expect(Quillobar.frameChanged(), "news after the resume");
            surface.expectPicture("main_screen_bg.png");
          } catch (IOException error) {
            throw new UncheckedIOException(error);
          }
        });
  }

  /** Runs that to its end on a thread of its own, and throws what it throws. */
  private static void onAnotherThread(Runnable work) {
    CompletableFuture.runAsync(work, command -> new Thread(command).start()).join();
  }

  /** It may draw with the context between frames, and leave it as it likes. */
  static void aContextLeftInAnyState() throws IOException {
    Surface surface = Surface.launch("quillobar", null);
    surface.playToMenu();
    Surface.clear();
    Surface.disarrange();
    surface.frame();
    surface.expectPicture("main_screen_bg.png");
  }

  /** As a host would that runs its event loop under an advertisement. */
  static void callsFromWithinAHostMethod() throws IOException {
    Host.behaviour =
        call -> {
          Quillobar.pause();
          Quillobar.resume();
          Quillobar.surfaceCreated(360, 640);
          Quillobar.drawFrame(System.nanoTime());
          Quillobar.touch(Quillobar.TOUCH_BEGAN, 0, 288, 424);
          Quillobar.keyReleased();
          return Host.PLAIN.apply(call);
        };
    Play.intoTheFirstTask();
  }

  static void keyOnTheMenuEndsTheGame() throws IOException {
    Path data = Files.createTempDirectory(Path.of("").toAbsolutePath(), "data");
    Surface surface = Surface.launch("quillobar", data);
    surface.playToMenu();
    Quillobar.keyReleased();
    Host.calls.clear();

    expect(!surface.frame(), "the end");
    Quillobar.touch(Quillobar.TOUCH_BEGAN, 0, 288, 424);
    Quillobar.pause();
    Quillobar.resume();
    String said = Surface.errorsDuring(() -> expect(!surface.create(360, 640), "no second life"));
    expect(said.lines().count() == 1 && said.contains("has ended"), "one line on why: " + said);
    expect(!surface.frame(), "no frame after the end");
    expectEqual(List.of(), Host.calls);

    Path progress = data.resolve("progress.json");
    expect(Files.readString(progress).contains("FirstTimeRateUs"), "saved progress");
    Files.delete(progress);
    Files.delete(data);
  }

  /** Another game holds the folder: this one plays on, keeps nothing there, and says so. */
  static void onAFolderInUse() throws IOException, InterruptedException {
    Path data = Files.createTempDirectory(Path.of("").toAbsolutePath(), "data");
    Process other =
        new ProcessBuilder(
                Check.BUILD.resolve("replay").toString(),
                "--assets", Surface.ASSETS.toString(), "--data", data.toString())
            .redirectError(ProcessBuilder.Redirect.INHERIT)
            .start();
    // It holds the folder once it answers, and until its script ends.
    other.getOutputStream().write("wait 0\n".getBytes(StandardCharsets.UTF_8));
    other.getOutputStream().flush();
    BufferedReader replies =
        new BufferedReader(new InputStreamReader(other.getInputStream(), StandardCharsets.UTF_8));
    for (String line = ""; !line.contains("\"ok\""); line = replies.readLine()) {
      expect(line != null, "the other game's answer");
    }

    Surface[] launched = new Surface[1];
    String said = Surface.errorsDuring(() -> launched[0] = Surface.launch("quillobar", data));
    expect(
        said.lines().count() == 1 && said.contains("already running on " + data),
        "one line on why nothing is kept: " + said);
    launched[0].playToMenu();
    expect(!Files.exists(data.resolve("progress.json")), "nothing kept");

    other.getOutputStream().close();
    expectEqual(0, other.waitFor());
    Files.delete(data);
  }

  /** Passes by neither crashing nor hanging, as does the next. */
  static void exitDuringFrames() throws InterruptedException {
    CountDownLatch drawing = new CountDownLatch(10);
    Thread game =
        new Thread(
            () -> {
              Surface surface = Surface.launch("quillobar", null);
              while (surface.frame()) drawing.countDown();
            });
    game.setUncaughtExceptionHandler((thread, error) -> Runtime.getRuntime().halt(1));
    game.start();
    drawing.await();
    System.exit(0);
  }

  static void exitFromAHostMethod() {
    Surface surface = Surface.launch("quillobar", null);
    Host.behaviour =
        call -> {
          System.exit(0);
          return "";
        };
    surface.play(10);
    expect(false, "an exit");
  }
}

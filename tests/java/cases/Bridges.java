package com.quillobar.test;

import static com.quillobar.test.Check.expect;
import static com.quillobar.test.Check.expectEqual;
import static java.nio.charset.StandardCharsets.UTF_8;

import com.quillobar.Quillobar;
import com.sdk.plumera.PlumeraRewardedAdmob;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;
import java.util.regex.Pattern;
import java.util.stream.Collectors;

/** Every call between the game and Java, made directly through native/probe.cpp. */
final class Bridges {
  private static final String NO_ANSWERS = "||false|false|0";
  private static final Path SHIPPED = Check.BUILD.resolve("quillobar.jar");

  private static native void tellEverything();

  private static native byte[] askEverything();

  /** A round is seven queries. */
  private static native int referencesLeftBy(int rounds, int leaksOnPurpose);

  private static native void listen();

  private static native String heard();

  private static Surface launch() {
    Surface surface = Surface.launch("java_probe", null);
    Host.calls.clear();
    return surface;
  }

  private static String understood() {
    return new String(askEverything(), UTF_8);
  }

  static void everyMethodArrives() {
    launch();
    Quillobar.surfaceChanged(1080, 1920);
    tellEverything();
    askEverything();
    expectEqual(
        List.of(
            "shareLink", "Review_Popup", "AppOpenMethod", "showSponsorAdsMethod",
            "showBannerAd", "hideBannerAd", "showNativeAds", "hideNativeAds",
            "PlumeraConsent", "bannerAdTop", "hideBanner", "interstitialAd",
            "showRectangleBanner[1]", "rectangleBannerHide",
            "showIconAd[838, 776, 140, 187]", "showIconAd[0, 1920, 0, 0]",
            "moreApps", "RewardVideoAD",
            "Show_Level_call[7]", "Show_Level_call[7]", "MoreCall[4]", "MoreCall[4]",
            "isIconLoaded", "isLoadinterstitialAd", "bannerHeight"),
        Host.calls);
  }

  static void answers() {
    launch();
    Host.behaviour = call -> " " + Host.calls.size() + "th";
    expectEqual(" 2th| 4th|false|false|7", understood());
    Host.behaviour = call -> "YES";
    expectEqual("YES|YES|true|true|0", understood());

    String awkward = "YES\0 \u00e9 \ud83d\udc76";
    Host.behaviour = call -> awkward;
    expectEqual(awkward + "|" + awkward + "|false|false|0", understood());
  }

  static void badAnswers() {
    launch();
    Host.behaviour = call -> null;
    expectNoAnswers();
    Host.behaviour = Host.THROWING;
    expectNoAnswers();
  }

  static void nothingIsAnswered() {
    launch();
    expectNoAnswers();
  }

  /** An exception left pending would be thrown here, as its native returns. */
  private static void expectNoAnswers() {
    expectEqual(NO_ANSWERS, understood());
    expectEqual(0, referencesLeftBy(10, 0));
  }

  static void noReferenceIsLeft() {
    launch();
    expectEqual(3, referencesLeftBy(0, 3)); // or the count proves nothing
    Host.behaviour = call -> call + " answered";
    expectEqual(0, referencesLeftBy(1500, 0));
  }

  static void notifications() throws Exception {
    Surface surface = launch();
    listen();
    List<Runnable> calls = new ArrayList<>();
    for (Method news : hostBanner().getDeclaredMethods()) {
      if (!Modifier.isNative(news.getModifiers())) continue;
      calls.add(
          () -> {
            try {
              news.invoke(null);
            } catch (ReflectiveOperationException error) {
              throw new AssertionError(error);
            }
          });
    }
    expectEqual(6, calls.size());
    calls.add(PlumeraRewardedAdmob::PlumeraOnRewardAdFailedToLoad);
    calls.add(PlumeraRewardedAdmob::PlumeraOnUserEarnedReward);
    onAnotherThread(calls.toArray(Runnable[]::new));
    surface.frame();
    expectEqual("failed earned (no locks)", heard());

    onAnotherThread(PlumeraRewardedAdmob::PlumeraOnRewardADLoaded);
    surface.frame();
    expectEqual("failed earned loaded (locks)", heard());
  }

  private static void onAnotherThread(Runnable... calls) throws InterruptedException {
    Thread thread = new Thread(() -> Arrays.stream(calls).forEach(Runnable::run));
    thread.start();
    thread.join();
  }

  /** The jar that we ship holds the library's own classes alone, which declare what is exported. */
  static void shippedClassesFit() throws Exception {
    List<String> own = List.of("com.quillobar.Quillobar", "com.sdk.plumera.PlumeraRewardedAdmob");
    try (JarFile jar = new JarFile(SHIPPED.toFile())) {
      List<String> classes =
          jar.stream()
              .map(JarEntry::getName)
              .filter(name -> name.endsWith(".class"))
              .map(name -> name.replace('/', '.').replaceAll("\\.class$", ""))
              .sorted()
              .toList();
      expectEqual(own, classes);
    }

    // The host's banner class declares the rest.
    Set<String> natives = new TreeSet<>(Set.of("JNI_OnLoad"));
    try (URLClassLoader loader = new URLClassLoader(jar(SHIPPED), null)) {
      for (String name : own) natives.addAll(nativesOf(loader.loadClass(name)));
    }
    natives.addAll(nativesOf(hostBanner()));

    String library = Check.BUILD.resolve("libquillobar.so").toString();
    Process nm = new ProcessBuilder("nm", "--dynamic", "--defined-only", "-j", library).start();
    String exports = new String(nm.getInputStream().readAllBytes(), UTF_8);
    expectEqual(natives, new TreeSet<>(exports.lines().toList()));
  }

  /** An integrator who works from the guide alone finds there what each method takes and answers. */
  static void guideGivesEverySignature() throws Exception {
    String guide = Files.readString(Check.SOURCE.resolve("docs/embedding.md"));
    for (Method method : Quillobar.class.getDeclaredMethods()) {
      if (!Modifier.isPublic(method.getModifiers())) continue;
      String arguments =
          Arrays.stream(method.getParameterTypes())
              .map(type -> Pattern.quote(type.getSimpleName()) + " \\w+")
              .collect(Collectors.joining(", "));
      String named = method.getReturnType().getSimpleName() + " " + method.getName();
      Pattern signature =
          Pattern.compile(Pattern.quote("`" + named + "(") + arguments + Pattern.quote(")`"));
      expect(signature.matcher(guide).find(), method + " in the guide");
    }
  }

  /** The example host's classes have the methods of the recording ones, which hear every call. */
  static void exampleHostFits() throws Exception {
    try (URLClassLoader recording = new URLClassLoader(jar(Path.of("recording_host.jar")), null)) {
      for (String name :
          List.of(
              "com.quillobar.HostActivity", "com.quillobar.HostBanner",
              "com.quillobar.HostNativeAd", "com.sdk.plumera.PlumeraBridge")) {
        expectEqual(methodsOf(recording.loadClass(name)), methodsOf(Class.forName(name)));
      }
    }
  }

  /** The host's class, which this jar cannot name: it is compiled before any host. */
  private static Class<?> hostBanner() throws ClassNotFoundException {
    return Class.forName("com.quillobar.HostBanner");
  }

  private static URL[] jar(Path path) throws MalformedURLException {
    return new URL[] {path.toAbsolutePath().toUri().toURL()};
  }

  private static List<String> nativesOf(Class<?> owner) {
    return Arrays.stream(owner.getDeclaredMethods())
        .filter(method -> Modifier.isNative(method.getModifiers()))
        .map(method -> "Java_" + owner.getName().replace('.', '_') + "_" + method.getName())
        .toList();
  }

  private static List<String> methodsOf(Class<?> owner) {
    return Arrays.stream(owner.getDeclaredMethods()).map(Method::toString).sorted().toList();
  }
}

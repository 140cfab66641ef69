// All that libquillobar.so exports. The Java classes that declare these natives describe them.
#include <jni.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "app/game_application.h"
#include "bridge/plumera.h"
#include "engine/services/log.h"
#include "hosts/java/hosted_game.h"
#include "hosts/java/java_port.h"

namespace quillobar {
namespace {
using namespace engine;

/// By the values of the TOUCH_ constants in Quillobar.java.
constexpr std::array kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                             TouchPhase::Cancelled};
/// A call that takes longer is stuck in a host method, perhaps the one that asked for the exit.
constexpr Seconds kPatienceAtExit = 2s;

struct Library {
  explicit Library(JavaVM& machine) : port(machine), game(load_library(), port) {}

  JavaPort port;
  HostedGame game;
  /// Held during a call into the game. Recursive, because a host method may call back.
  std::recursive_timed_mutex turn;
};

/// Never destroyed: the process exits on a thread without the GL context, and Java's other threads
/// go on calling meanwhile.
Library* library = nullptr;

/// Keeps C++ exceptions out of Java. After one, the answer is false or null.
template <class Work>
auto guarded(Work work) noexcept -> decltype(work()) {
  try {
    return work();
  } catch (const std::exception& error) {
    warn(error.what());
  } catch (...) {
    warn("an unknown exception");
  }
  return decltype(work())();
}

auto with_game(auto work) noexcept {
  return guarded([&] {
    const std::scoped_lock lock(library->turn);
    return work(library->game);
  });
}

/// For a method that only the game's thread may call. From another, the call does nothing, and
/// answers false or null.
auto on_game_thread(const char* method, auto work) noexcept {
  return with_game(
      [&](HostedGame& game) { return game.accepts(method) ? work(game) : decltype(work(game))(); });
}

/// Lets a frame in progress finish, saves, and keeps the lock, so that no game code runs while the
/// process is taken apart.
void stop_for_exit() {
  if (library->turn.try_lock_for(kPatienceAtExit)) {
    with_game([](HostedGame& game) { game.set_paused(true); });
  }
}

}  // namespace

const HostedGame& HostedGame::loaded() { return library->game; }

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
  if (!library) library = guarded([&] { return std::make_unique<Library>(*machine).release(); });
  return library ? JNI_VERSION_1_6 : JNI_ERR;
}

// The host's loop

JNIEXPORT void Java_com_quillobar_Quillobar_setFolders(JNIEnv* java, jclass, jstring assets,
                                                       jstring data) {
  on_game_thread("setFolders", [&](HostedGame& game) {
    game.set_folders(to_utf8(*java, assets), to_utf8(*java, data));
  });
}

JNIEXPORT jintArray Java_com_quillobar_Quillobar_contextAttributes(JNIEnv* java, jclass) {
  return with_game([&](const HostedGame& game) {
    const auto [red, green, blue, alpha, depth, stencil, samples] = game.context_attributes();
    const std::array values{red, green, blue, alpha, depth, stencil, samples};
    jintArray array = java->NewIntArray(values.size());
    if (array) java->SetIntArrayRegion(array, 0, values.size(), values.data());
    return array;
  });
}

JNIEXPORT jboolean Java_com_quillobar_Quillobar_surfaceCreated(JNIEnv*, jclass, jint width,
                                                               jint height) {
  return with_game([&](HostedGame& game) {
    game.surface_created(width, height);
    // Not at load: exit handlers run last first, and this one must precede the GL driver's.
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(stop_for_exit); });
    return !game.has_ended();
  });
}

JNIEXPORT void Java_com_quillobar_Quillobar_surfaceChanged(JNIEnv*, jclass, jint width,
                                                           jint height) {
  on_game_thread("surfaceChanged", [&](HostedGame& game) { game.surface_changed(width, height); });
}

JNIEXPORT jboolean Java_com_quillobar_Quillobar_drawFrame(JNIEnv*, jclass, jlong nano_time) {
  // It refuses another thread itself, unless that has no context, which it says each time.
  with_game([&](HostedGame& game) { game.draw_frame(std::chrono::nanoseconds(nano_time)); });
  // Asked apart, so that one failed frame does not read as the end.
  return with_game([](const HostedGame& game) { return !game.has_ended(); });
}

JNIEXPORT jboolean Java_com_quillobar_Quillobar_frameChanged(JNIEnv*, jclass) {
  return on_game_thread("frameChanged",
                        [](const HostedGame& game) { return game.frame_changed(); });
}

JNIEXPORT void Java_com_quillobar_Quillobar_skipsUnchangedSwaps(JNIEnv*, jclass, jboolean skips) {
  on_game_thread("skipsUnchangedSwaps",
                 [&](HostedGame& game) { game.set_skips_unchanged(skips == JNI_TRUE); });
}

JNIEXPORT void Java_com_quillobar_Quillobar_touch(JNIEnv*, jclass, jint phase, jint finger,
                                                  jfloat x, jfloat y) {
  if (phase < 0 || phase >= std::ssize(kPhases)) return;
  on_game_thread("touch", [&](HostedGame& game) { game.touch(kPhases[phase], finger, {x, y}); });
}

JNIEXPORT void Java_com_quillobar_Quillobar_keyReleased(JNIEnv*, jclass) {
  on_game_thread("keyReleased", [](HostedGame& game) { game.key_released(); });
}

JNIEXPORT void Java_com_quillobar_Quillobar_pause(JNIEnv*, jclass) {
  on_game_thread("pause", [](HostedGame& game) { game.set_paused(true); });
}

JNIEXPORT void Java_com_quillobar_Quillobar_resume(JNIEnv*, jclass) {
  on_game_thread("resume", [](HostedGame& game) { game.set_paused(false); });
}

// Rewarded videos. These come on the advertising layer's thread, and do not wait for the game.

JNIEXPORT void Java_com_sdk_plumera_PlumeraRewardedAdmob_PlumeraOnRewardADLoaded(JNIEnv*, jclass) {
  guarded(Plumera::PlumeraOnRewardADLoaded);
}

JNIEXPORT void Java_com_sdk_plumera_PlumeraRewardedAdmob_PlumeraOnRewardAdFailedToLoad(JNIEnv*,
                                                                                       jclass) {
  guarded(Plumera::PlumeraOnRewardAdFailedToLoad);
}

JNIEXPORT void Java_com_sdk_plumera_PlumeraRewardedAdmob_PlumeraOnUserEarnedReward(JNIEnv*,
                                                                                   jclass) {
  guarded(Plumera::PlumeraOnUserEarnedReward);
}

// The banner's news, for which the game has no use.

JNIEXPORT void Java_com_quillobar_HostBanner_onAdClickedBannerNative(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_quillobar_HostBanner_onAdClosedBannerNative(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_quillobar_HostBanner_onAdFailedToLoadBannerNative(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_quillobar_HostBanner_onAdImpressionBannerNative(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_quillobar_HostBanner_onAdLoadedBannerNative(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_quillobar_HostBanner_onAdOpenedBannerNative(JNIEnv*, jclass) {}

}  // extern "C"
}  // namespace quillobar

// The natives of Bridges.java. They need a launched game.
#include <jni.h>
#include <jvmti.h>

#include <array>
#include <string>

#include "app/shared_state.h"
#include "bridge/host_bridges.h"
#include "bridge/plumera.h"
#include "hosts/java/hosted_game.h"

namespace quillobar {
namespace {

// Writes down the callbacks as words in the order they come, so two loads and a reward read
// "loaded loaded earned ". The one instance is a global, so the pointer handed over in `listen`
// stays valid after that call has returned.
struct Listener final : PlumeraRewardListener {
  void onRewardAdLoaded() override { heard += "loaded "; }
  void onRewardAdFailedToLoad() override { heard += "failed "; }
  void onUserEarnedReward() override { heard += "earned "; }

  std::string heard;
} listener;

/// The host's answers as the game understands them.
std::string ask_everything() {
  // The parts are joined with '|' in a fixed order, which the reader of the text has to know:
  // level answer, more-games answer, icon loaded, interstitial loaded, banner height.
  std::string answers = AdSponsor::Show_Level_No(7);
  answers += '|' + AdSponsor::MoreMethod(4);
  answers += Plumera::isIconADLoaded() ? "|true" : "|false";
  answers += Plumera::isInterstitalADLoaded() ? "|true" : "|false";
  return answers + '|' + std::to_string(Plumera::getBannerHeight());
}

void tell_everything() {
  AdSponsor::shareGame();
  AdSponsor::RateGame();
  AdSponsor::AppOpenMethod();
  AdSponsor::showSponsorAds();
  BannerAd::showBannerAd();
  BannerAd::hidebannerad();
  KrelNativeJNI::showNativeAds();
  KrelNativeJNI::hideNativeAds();
  Plumera::LoadPlumera();
  Plumera::showBannerAdsTop();
  Plumera::hideBannerAds();
  Plumera::showInterstitialAds();
  Plumera::showRectangleBanner(Plumera::rectangleBannerPostion::AboveContent);
  Plumera::hideRectangleBanner();
  Plumera::showIconAd(646, 560, 100, 100);
  Plumera::hideIconAd();
  Plumera::showMoreApps();
  Plumera::showRewardAds();
}

/// Counted by the machine's tool interface, since -Xcheck:jni does not in every version.
int local_references(JNIEnv& java) {
  JavaVM* machine = nullptr;
  java.GetJavaVM(&machine);
  jvmtiEnv* tools = nullptr;
  machine->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_0);
  jvmtiCapabilities capabilities{};
  // IterateOverReachableObjects demands this capability. Without it the call fails and the count
  // stays 0.
  capabilities.can_tag_objects = 1;
  tools->AddCapabilities(&capabilities);

  int count = 0;
  const auto on_stack = [](jvmtiHeapRootKind kind, jlong, jlong, jlong*, jlong, jint depth,
                           jmethodID method, jint, void* counter) {
    // Depth 0 is the top frame, which on the calling thread is the native method now running. Top
    // frames of other threads are visited too, so use the difference of two counts, not one count
    // by itself.
    if (kind == JVMTI_HEAP_ROOT_JNI_LOCAL && depth == 0 && method) ++*static_cast<int*>(counter);
    // Only the roots matter, so the walk does not go on into the objects they point to.
    return JVMTI_ITERATION_IGNORE;
  };
  tools->IterateOverReachableObjects(nullptr, on_stack, nullptr, &count);
  // GetEnv makes a new tool environment for each call, so it is given back here, together with its
  // capability.
  tools->DisposeEnvironment();
  return count;
}

// Carries the text as raw bytes, since NewStringUTF would expect Java's modified UTF-8.
jbyteArray bytes_of(JNIEnv& java, const std::string& text) {
  const auto length = static_cast<jsize>(text.size());
  jbyteArray bytes = java.NewByteArray(length);
  java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  return bytes;
}

}  // namespace

extern "C" {

JNIEXPORT void Java_com_quillobar_test_Bridges_tellEverything(JNIEnv*, jclass) {
  tell_everything();
}

JNIEXPORT jbyteArray Java_com_quillobar_test_Bridges_askEverything(JNIEnv* java, jclass) {
  return bytes_of(*java, ask_everything());
}

// Both counts are taken inside one native call, because the machine frees local references by
// itself once the method returns. `leaks` proves that the count works: if the bridges leave
// nothing behind, 100 rounds and 3 leaks give 3.
JNIEXPORT jint Java_com_quillobar_test_Bridges_referencesLeftBy(JNIEnv* java, jclass, jint rounds,
                                                                jint leaks) {
  const int before = local_references(*java);
  for (int round = 0; round < rounds; ++round) ask_everything();
  tell_everything();
  // The result is dropped, but the local reference stays in the frame until this method returns.
  for (int leak = 0; leak < leaks; ++leak) java->NewByteArray(1);
  return local_references(*java) - before;
}

JNIEXPORT void Java_com_quillobar_test_Bridges_listen(JNIEnv*, jclass) {
  Plumera::setPlumeraRewardListener(&listener);
}

JNIEXPORT jstring Java_com_quillobar_test_Bridges_heard(JNIEnv* java, jclass) {
  return java->NewStringUTF((listener.heard + (LockManage ? "(locks)" : "(no locks)")).c_str());
}

JNIEXPORT jlongArray Java_com_quillobar_test_Showing_counts(JNIEnv* java, jclass) {
  const engine::RenderCounts counts = HostedGame::loaded().render_counts();
  // The order is what Java reads by index: copies at 0, pixels at 1.
  const std::array<jlong, 2> values{counts.copies, counts.pixels};
  jlongArray array = java->NewLongArray(values.size());
  java->SetLongArrayRegion(array, 0, values.size(), values.data());
  return array;
}

JNIEXPORT jint Java_com_quillobar_test_Showing_surfaceAge(JNIEnv*, jclass) {
  return HostedGame::loaded().surface().age;
}

JNIEXPORT jlong Java_com_quillobar_test_Pacing_framesDrawn(JNIEnv*, jclass) {
  return HostedGame::loaded().frames_drawn();
}

}  // extern "C"
}  // namespace quillobar

/*
 * Passes the game's requests to the host's Java classes, one static method for each. Orders have
 * the signature "()V" and drop the answer; the two queries share remote_value, which takes an int
 * and returns text. Method names and signatures must match the Java side to the letter, since they
 * are looked up by these strings at run time.
 */
#include "bridge/host_bridges.h"

#include "bridge/host_call.h"

namespace quillobar {
namespace {

/// Hosts expect every such query twice, and the second answer counts.
std::string remote_value(const char* method, int index) {
  const engine::HostMethod query{kHostActivity, method, "(I)Ljava/lang/String;"};
  // This answer is dropped on purpose; removing the call would leave the host with one query.
  call_host(query, {index});
  return call_host(query, {index});
}

}  // namespace

void AdSponsor::shareGame() { call_host({kHostActivity, "shareLink", "()V"}); }
void AdSponsor::RateGame() { call_host({kHostActivity, "Review_Popup", "()V"}); }
void AdSponsor::AppOpenMethod() { call_host({kHostActivity, "AppOpenMethod", "()V"}); }
void AdSponsor::showSponsorAds() { call_host({kHostActivity, "showSponsorAdsMethod", "()V"}); }
std::string AdSponsor::Show_Level_No(int index) { return remote_value("Show_Level_call", index); }
std::string AdSponsor::MoreMethod(int index) { return remote_value("MoreCall", index); }

void BannerAd::showBannerAd() { call_host({kHostBanner, "showBannerAd", "()V"}); }
void BannerAd::hidebannerad() { call_host({kHostBanner, "hideBannerAd", "()V"}); }

void KrelNativeJNI::showNativeAds() { call_host({kHostNativeAd, "showNativeAds", "()V"}); }
void KrelNativeJNI::hideNativeAds() { call_host({kHostNativeAd, "hideNativeAds", "()V"}); }

}  // namespace quillobar

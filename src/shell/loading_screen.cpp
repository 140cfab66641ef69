/*
 * Fills a progress bar by timer, then counts a start for LEVELNO and replaces itself with that
 * level's scene. The constructor schedules progressbar_fill_start once, and that schedules
 * progress_done, which repeats until the bar is full. LEVELNO must therefore name the wanted level
 * by then.
 */
#include "shell/loading_screen.h"

#include "bridge/host_bridges.h"
#include "bridge/plumera.h"
#include "shell/advertising.h"
#include "shell/level_map.h"
#include "shell/play_counts.h"

namespace quillobar {
namespace {
constexpr Vec2 kBar{384, 511};
}  // namespace

Loading_screen_new::Loading_screen_new() {
  Plumera::removePlumeraRewardListener();
  Plumera::hideBannerAds();
  Plumera::showInterstitialAds();
  KrelNativeJNI::showNativeAds();
  if (!audio().is_music_playing()) audio().play_music("background_new_baby.mp3");

  add_sprite("zq_loading_Background.png", kCentre);
  add_sprite("zq_Loading_Back.png", kBar);
  loading_bar = add<ProgressBar>(kBar, {}, "zq_Loading_Front.png", ProgressBar::Fill::Rightwards);
  more_games_button = add_sprite("zq_loading_more-game.png", {668, 511});
  more_games_button->run(pulse(0.9));
  Sprite* loading_character = add_sprite("zq_Loading_0.png", {384, 430});
  loading_character->run(forever(animate(numbered("zq_Loading_%d.png", 1, 3), 0.2s)));
  video_sponsor_button = add_sprite("zq_loading_youtube.png", {94, 505}, {.z = 12});
  video_sponsor_button->run(pulse(0.9));
  add_icon_ad_frame(*this, {1650, 891}, {.frame = {650, 891}, .ad = {650, 901}});

  schedule_once(&Loading_screen_new::progressbar_fill_start, 2s);
  listen();
}

// Holds the bar still for the first 2 seconds. From empty, 50 ticks of 2 percent at 0.1 seconds
// then take about 5 more.
void Loading_screen_new::progressbar_fill_start() {
  schedule_every(&Loading_screen_new::progress_done, 0.1s);
}

void Loading_screen_new::progress_done() {
  // With steps of 2 the test first passes at 52 percent. It would pass on each later tick too, so
  // rate_asked limits the question to once per screen.
  if (loading_bar->percent() > 50 && RateUsManage && !rate_asked) {
    rate_asked = true;
    AdSponsor::RateGame();
  }
  if (loading_bar->percent() < 100) {
    loading_bar->raise(2);
    return;
  }

  // Stopped before leaving, because another tick on the full bar would count the start a second
  // time.
  unschedule(&Loading_screen_new::progress_done);
  Plumera::hideRectangleBanner();
  Plumera::showBannerAdsTop();
  Plumera::hideIconAd();
  KrelNativeJNI::hideNativeAds();
  raisePlayCount(LEVELNO);
  stage().replace(levelScene(LEVELNO));
}

Claim Loading_screen_new::onTouchBegan(const Touch& touch) {
  const Vec2 point = locate(touch);
  if (take_tap_and_dim(*more_games_button, point, 0.7s)) {
    audio().play("coloring_selected.mp3");
    Plumera::showMoreApps();
  }
  if (take_tap_and_dim(*video_sponsor_button, point, kEndless)) {
    audio().play("tapbutton.mp3");
    video_sponsor_button->stop_actions();
    AdSponsor::showSponsorAds();
  }
  return Claim::Share;
}

}  // namespace quillobar

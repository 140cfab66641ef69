/*
 * Shows the pause screen over an activity whose sound the constructor pauses. Each way out has to
 * start the sound again: Resume and Close pop back to the activity, Home replaces the scene with
 * the main menu, and a carousel picture starts its level through ActivityCarousel. Each of them
 * also hides the banner that the constructor put up and settles the advertisements for what comes
 * next.
 */
#include "shell/pause_screen.h"

#include "app/shared_state.h"
#include "bridge/host_bridges.h"
#include "bridge/plumera.h"
#include "shell/advertising.h"
#include "shell/carousel.h"
#include "shell/main_menu.h"

namespace quillobar {
namespace {
// The container must hold all the slots: with eight levels the last picture stands at 110 + 7 *
// 250 = 1860, within the width of 2000. A further level would need a wider one.
constexpr ActivityCarousel kCarousel{.position = {334, 320},
                                     .view = {500, 250},
                                     .container = {2000, 500},
                                     .first_slot = {110, 375},
                                     .slot_width = 250,
                                     .pictures = {.scale = {0.8, 0.75},
                                                  .badge_origin = {0.5, 0.5},
                                                  .badge_offset = {-70, 130},
                                                  .badge_frame_time = 0.2s}};

void return_to_activity() {
  audio().resume_all();
  stage().pop();
}

}  // namespace

Setting_screen::Setting_screen() {
  Plumera::hideBannerAds();
  Plumera::hideIconAd();
  Plumera::removePlumeraRewardListener();
  Plumera::hideIconAd();
  audio().pause_all();

  add_sprite("level-screen-bg.png", kCentre);
  add_sprite("zq_setting_Setting.png", {384, 950});
  Sprite* pause_panel = add_sprite("zq_setting_Panel.png", {384, 632});
  resume_button = add_sprite("zq_setting_Resume.png", {130, 540});
  home_button = add_sprite("zq_setting_Home.png", {250, 540});
  share_button = add_sprite("zq_setting_Whatsap.png", {370, 540});
  sponsor_button = add_sprite("zq_setting_U-tube.png", {490, 540});
  more_games_button = add_sprite("zq_setting_More-Game.png", {610, 540});
  add<Button>({703, 963}, {}, "zq_setting_Close.png", CloseButton_OnButtonClick)->make_way_out();
  resume_button->make_way_out();
  home_button->make_way_out();
  add_carousel(*pause_panel);

  BannerAd::showBannerAd();
  listen();
}

void Setting_screen::add_carousel(Node& pause_panel) {
  ScrollView* strip = kCarousel.add_to(pause_panel, [this](int level) { OnButtonClick(level); });
  // Opens the strip shifted left by its whole container width, so that the scroll back to the
  // start a moment later runs past the pictures and shows that there are more.
  strip->place_container(-kCarousel.container.x);
  run(after(0.3s, call([strip] { strip->scroll_to_start(1s); })));
}

// The buttons are tested one after another, not as alternatives; the touch is swallowed whether or
// not one was hit.
Claim Setting_screen::onTouchBegan(const Touch& touch) {
  const Vec2 point = locate(touch);
  if (resume_button->accepts_press(point)) resume();
  if (home_button->accepts_press(point)) go_home();
  if (take_tap_and_wait(*sponsor_button, point, 1s)) {
    audio().play("button_touch.mp3");
    AdSponsor::showSponsorAds();
  }
  if (take_tap_and_wait(*more_games_button, point, 0.5s)) {
    audio().play("button_touch.mp3");
    Plumera::showMoreApps();
  }
  if (share_button->box().contains(point)) {
    audio().play("button_touch.mp3");
    AdSponsor::shareGame();
  }
  return Claim::Swallow;
}

void Setting_screen::resume() {
  audio().play("button_touch.mp3");
  Plumera::showBannerAdsTop();
  KrelNativeJNI::hideNativeAds();
  Plumera::hideRectangleBanner();
  BannerAd::hidebannerad();
  // LEVELNO still names the activity underneath, so the icon advertisement goes to that activity's
  // spot.
  offer_icon_ad(icon_ad_spot(LEVELNO));
  // The screen is leaving from now on, though it shows the press for half a second first.
  stage().pop();
  // Keeps the change just asked for waiting until release is called below, so the two calls must
  // stay paired. Asking for the pop before the wait, not after it, means that a button pressed
  // during the half second comes too late to change the way out.
  stage().hold();
  run(after(0.5s, call([] {
              audio().resume_all();
              stage().release();
            })));
}

void Setting_screen::go_home() {
  Plumera::showInterstitialAds();
  Plumera::hideRectangleBanner();
  KrelNativeJNI::hideNativeAds();
  BannerAd::hidebannerad();
  audio().play("button_touch.mp3");
  stage().replace(main_screen::createScene);
  // Undoes the constructor's pause_all, which would otherwise carry over into the main menu.
  audio().resume_all();
}

void Setting_screen::CloseButton_OnButtonClick(TouchPhase phase) {
  // Only a lifted finger leaves the screen, while the lines after this block run for each phase
  // the button reports.
  if (phase == TouchPhase::Ended) {
    audio().play("button_touch.mp3");
    return_to_activity();
  }
  // In every phase, so the advertisements are in place by the time the finger lifts.
  Plumera::showBannerAdsTop();
  Plumera::hideRectangleBanner();
  Plumera::hideIconAd();
  BannerAd::hidebannerad();
  offer_icon_ad(icon_ad_spot(LEVELNO));
}

void Setting_screen::OnButtonClick(int level) {
  // Lets only the first tapped picture through, since choose counts a start each time it is
  // called.
  if (carousel_tapped) return;
  carousel_tapped = true;
  Plumera::hideRectangleBanner();
  ActivityCarousel::choose(level);
  BannerAd::hidebannerad();
  ActivityCarousel::start_chosen();
}

}  // namespace quillobar

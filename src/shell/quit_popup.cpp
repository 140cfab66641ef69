/*
 * Asks whether to leave the activity and offers the other levels below the question. The
 * constructor pauses the sound, and loads the play counts before adding the carousel, whose order
 * and badges depend on them. Yes, No and a tapped picture each go through take_choice, so just the
 * first of them takes effect. More stays outside it, because it doesn't change the scene.
 */
#include "shell/quit_popup.h"

#include <utility>

#include "bridge/plumera.h"
#include "shell/carousel.h"
#include "shell/level_list.h"
#include "shell/play_counts.h"

namespace quillobar {
namespace {
// With eight levels the last picture stands at 150 + 7 * 270 = 2040, within the container's 2310.
constexpr ActivityCarousel kCarousel{.position = {384, 155},
                                     .view = {768, 310},
                                     .container = {2310, 310},
                                     .first_slot = {150, 125},
                                     .slot_width = 270,
                                     .pictures = {.scale = {0.78, 0.78},
                                                  .badge_origin = {0, 0},
                                                  .badge_offset = {48, 266},
                                                  .badge_frame_time = 0.2s}};
}  // namespace

Exit_PopUp_Ad_View_New::Exit_PopUp_Ad_View_New() {
  audio().pause_all();
  Plumera::showRectangleBanner(Plumera::rectangleBannerPostion::AboveContent);
  Plumera::hideBannerAds();
  Plumera::hideIconAd();
  Plumera::removePlumeraRewardListener();

  add<Button>(kCentre, {}, "level-screen-bg.png");
  add<Button>({384, 444}, {}, "Exit_Popup_New.png");
  add_answer("Exit_Yes_New.png", {200, 326}, [this] { Yes_touchEvent(); })->make_way_out();
  add_answer("Exit_No_New.png", {370, 326}, [this] { No_touchEvent(); })->make_way_out();
  add_answer("Exit_More_Games_New.png", {540, 326}, More_touchEvent);
  loadPlayCounts();
  kCarousel.add_to(*this, [this](int level) { OnButtonClick(level); });
}

Button* Exit_PopUp_Ad_View_New::add_answer(std::string_view image, Vec2 position,
                                           const std::function<void()>& on_press) {
  // The handler is captured by value, as the button outlives the reference passed in.
  return add<Button>(position, {}, image, [on_press](TouchPhase phase) {
    if (phase != TouchPhase::Began) return;
    audio().play("button_sound.mp3");
    on_press();
  });
}

// Returns true on the first call only: exchange sets the flag and hands back its old value, false
// the first time and true from then on.
bool Exit_PopUp_Ad_View_New::take_choice() { return !std::exchange(choice_taken, true); }

void Exit_PopUp_Ad_View_New::Yes_touchEvent() {
  if (!take_choice()) return;
  // With the music stopped, LevelScreen_New finds none playing and starts its own.
  audio().stop_all();
  Plumera::showInterstitialAds();
  Plumera::hideRectangleBanner();
  Plumera::hideIconAd();
  Plumera::hideBannerAds();
  stage().replace(LevelScreen_New::createScene);
}

void Exit_PopUp_Ad_View_New::No_touchEvent() {
  if (!take_choice()) return;
  // The activity underneath is kept and shown again, so its sound is resumed rather than started
  // afresh.
  audio().resume_all();
  Plumera::hideRectangleBanner();
  Plumera::showBannerAdsTop();
  Plumera::hideIconAd();
  stage().pop();
}

void Exit_PopUp_Ad_View_New::More_touchEvent() { Plumera::showMoreApps(); }

void Exit_PopUp_Ad_View_New::OnButtonClick(int level) {
  if (!take_choice()) return;
  ActivityCarousel::choose(level);
  ActivityCarousel::start_chosen();
}

}  // namespace quillobar

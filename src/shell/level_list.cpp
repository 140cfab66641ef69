/*
 * Builds the level selection and turns the first tap on a picture into the start of that level.
 * The host's slots and the stored play counts are read before the list is built, because the
 * pictures take their positions from Show_Lvl_Thumb and their badges from LevelValue. Scrolling
 * the list drives color_testScroll, which moves the thumb beside it.
 */
#include "shell/level_list.h"

#include "bridge/host_bridges.h"
#include "bridge/host_call.h"
#include "bridge/plumera.h"
#include "shell/advertising.h"
#include "shell/level_map.h"
#include "shell/level_picture.h"
#include "shell/play_counts.h"

namespace quillobar {
namespace {
constexpr LevelPictureStyle kPictureStyle{.scale = {0.9, 0.9},
                                          .badge_origin = {0.5, 0.5},
                                          .badge_offset = {-60, 130},
                                          .badge_frame_time = 0.16s};
constexpr std::array<Vec2, MaxLevel> kSlots{{{218, 1070},
                                             {518, 1070},
                                             {218, 770},
                                             {518, 770},
                                             {218, 470},
                                             {518, 470},
                                             {218, 170},
                                             {518, 170}}};
constexpr float kThumbTop = 623;
constexpr float kThumbBottom = 271;
constexpr float kThumbTravel = 5.2;  // for each percent scrolled

// The host is asked with numbers from 0, while the table is indexed by level from 1. An answer
// without a leading number is stored as -1, which slot_of takes as no wish.
void read_remote_slots() {
  for (int level = 1; level <= MaxLevel; ++level) {
    Show_Lvl_Thumb[level] = leading_number(AdSponsor::Show_Level_No(level - 1)).value_or(-1);
  }
}

/// A host that names one slot twice gets two pictures on top of each other.
Vec2 slot_of(int level) {
  const int wish = Show_Lvl_Thumb[level];
  // A wish outside 1 to MaxLevel falls back to the level's own number. Level 3 with a wish of 5
  // goes to kSlots[4], {218, 470}; with -1 it goes to kSlots[2], {218, 770}.
  return kSlots[(1 <= wish && wish <= MaxLevel ? wish : level) - 1];
}
}  // namespace

LevelScreen_New::LevelScreen_New() {
  read_remote_slots();
  Plumera::removePlumeraRewardListener();
  if (!audio().is_music_playing()) audio().play_music("background5.mp3");
  textures().release_all();
  audio().resume_all();
  Plumera::hideIconAd();
  Plumera::hideBannerAds();
  KrelNativeJNI::showNativeAds();
  // Must come before add_list, since each badge's visibility is settled when its picture is added.
  loadPlayCounts();

  add_sprite("level-screen-bg.png", kCentre);
  add_sprite("PASN_Popup.png", {384, 400});
  more_apps_button = add_sprite("zq_utube_mom.png", {95, 941}, {.z = 10});
  more_apps_button->run(pulse(1.1));
  sponsor_button = add_sprite("zq_more_mom.png", {205, 941}, {.z = 10});
  sponsor_button->run(pulse(1.1));
  add_icon_ad_frame(*this, {1693, 941}, {.frame = {693, 941}, .ad = {693, 951}});
  add_sprite("New_Level-Scroll_Panal.png", {690, 450});
  scroll_thumb = add_sprite("New_Level-Scroll_Button.png", {690, 290});
  add_list();
  listen();
}

void LevelScreen_New::add_list() {
  level_scroll_view =
      add<ScrollView>({384, 415}, {}, ScrollView::Axis::Vertical, Size{768, 698}, Size{768, 1250});
  for (int level = 1; level <= MaxLevel; ++level) {
    add_level_picture(level_scroll_view->container(), level, slot_of(level), kPictureStyle,
                      [this](int tapped) { OnButtonClick(tapped); });
  }

  // The list opens at its bottom and rolls up, to show that there is more than fits.
  level_scroll_view->on_scroll([this] { color_testScroll(); });
  level_scroll_view->place_container(0);
  run(after(0.3s, call([this] { level_scroll_view->scroll_to_start(1s); })));
}

void LevelScreen_New::color_testScroll() {
  // At 50 percent the thumb stands at 623 - 5.2 * 50 = 363. At 70 percent the sum gives 259, which
  // is held at 271, so the thumb rests at its lower end for the remainder of the scroll.
  float y = kThumbTop - kThumbTravel * level_scroll_view->scrolled_percent();
  if (y <= kThumbBottom - 1) y = kThumbBottom;
  if (y >= kThumbTop + 1) y = kThumbTop;
  scroll_thumb->set_position({scroll_thumb->position().x, y});
}

void LevelScreen_New::OnButtonClick(int level) {
  // The flag is never cleared, as the scene is being replaced. Without it a second tap would count
  // another start and ask for another advertisement.
  if (level_tapped) return;
  level_tapped = true;
  // Set although the scene is made from the argument, because the completion panel and the pause
  // screen later read the current level from LEVELNO.
  LEVELNO = level;
  raisePlayCount(level);
  Plumera::showInterstitialAds();
  Plumera::showBannerAdsTop();
  KrelNativeJNI::hideNativeAds();
  stage().replace(levelScene(level));
}

Claim LevelScreen_New::onTouchBegan(const Touch& touch) {
  const Vec2 point = locate(touch);
  if (take_tap_and_dim(*more_apps_button, point, 0.8s)) {
    audio().play("button_press.mp3");
    Plumera::showMoreApps();
  } else if (sponsor_button->box().contains(point)) {
    audio().play("tapbutton.mp3");
    sponsor_button->stop_actions();
    AdSponsor::showSponsorAds();
  }
  return Claim::Swallow;
}

}  // namespace quillobar

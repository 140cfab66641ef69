/*
 * Shows the main menu and routes touches to Play, sharing, more games and the sponsor. The
 * constructor first reads the host's remote values, which set the limit that the completion
 * panel's gate later compares NativeADTimeCount with. It then adds the sprites, some of which
 * start below the screen and slide up into place. Play leads on to the level list.
 */
#include "shell/main_menu.h"

#include "app/shared_state.h"
#include "bridge/host_bridges.h"
#include "bridge/host_call.h"
#include "bridge/plumera.h"
#include "shell/advertising.h"
#include "shell/level_list.h"

namespace quillobar {
namespace {
constexpr int kDefaultSecondsBetweenAds = 60;

void read_remote_values() {
  AdSponsor::MoreMethod(3);  // hosts expect the query, though nothing depends on its answer
  // An answer that doesn't begin with a number leaves the limit at 60.
  Firebase_NativeADTimeCount =
      leading_number(AdSponsor::MoreMethod(4)).value_or(kDefaultSecondsBetweenAds);
  store().set_bool("FullADTimeCountKey", true);
}
}  // namespace

main_screen::main_screen() {
  Plumera::removePlumeraRewardListener();
  Plumera::hideIconAd();
  read_remote_values();

  add_sprite("main_screen_bg.png", kCentre);
  add_sprite("level_eyewhite.png", {171.199, 633.577});
  add_sprite("level_eye.png", {172.399, 632.676});
  add_sprite("level_Character.png", {254, 324.394});
  add_sprite("main_Title.png", {391.199, 847.324})
      ->run(forever(
          sequence(turn_to(20, 0.5s), turn_to(0, 0.5s), turn_to(-20, 0.5s), turn_to(0, 0.5s))));

  play_button = add_sprite("zq_Paly.png", {614.399, -153.859});
  play_button->make_way_out();
  audio().play("panel_come.mp3");
  // The endless swaying has to be the last step of the sequence, as nothing placed after it would
  // get its turn.
  play_button->run(sequence(move_to({614.399, 346.141}, 0.5s, Ease::BackIn),
                            forever(sequence(skew_to({3, 3}, 0.5s), skew_to({-3, -3}, 0.5s)))));

  add_icon_ad_frame(*this, {2646, 550}, {.frame = {646, 550}, .ad = {646, 560}});
  add_rising("zq_Panel.png", {385, -150});
  share_button = add_rising("zq_CHAT1.png", {120, -148});
  more_games_button = add_rising("zq_More-Game.png", {360, -148});
  sponsor_button = add_rising("zq_U-tube'.png", {600, -148}, {.z = 12});
  listen();
}

// The rise is relative, so a position must be given 220 below where the sprite is to rest: one
// added at y = -148 ends at 72 after a second.
Sprite* main_screen::add_rising(std::string_view image, Vec2 position, const Look& look) {
  Sprite* sprite = add_sprite(image, position, look);
  sprite->run(move_by({0, 220}, 1s));
  return sprite;
}

Claim main_screen::onTouchBegan(const Touch& touch) {
  const Vec2 point = locate(touch);
  if (play_button->accepts_press(point)) {
    audio().play("bring2.mp3");
    stage().replace(LevelScreen_New::createScene);
  }
  if (share_button->box().contains(point)) {
    audio().play("button_touch.mp3");
    AdSponsor::shareGame();
  }
  // The sponsor button is tried only when the more-games button has not taken the touch, so one
  // tap can't open both.
  if (take_tap_and_dim(*more_games_button, point, 0.8s)) {
    audio().play("button_press.mp3");
    Plumera::showMoreApps();
  } else if (take_tap_and_wait(*sponsor_button, point, 1s)) {
    audio().play("tapbutton.mp3");
    AdSponsor::showSponsorAds();
  }
  return Claim::Swallow;
}

}  // namespace quillobar

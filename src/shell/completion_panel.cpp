/*
 * Covers a running activity with two views that are built once, kept at scale 0 far off the screen
 * and grown in when wanted. NativeCall either runs the activity's continuation straight away or
 * brings up the task view, whose Continue button parks it, resets NativeADTimeCount and only then
 * runs the continuation. NextAdCall brings up the level view, whose Next button moves LEVELNO on
 * and replaces the scene with the loading screen. The corner sprites are hidden while either view
 * is up.
 */
#include "shell/completion_panel.h"

#include "app/shared_state.h"
#include "bridge/plumera.h"
#include "shell/advertising.h"
#include "shell/loading_screen.h"
#include "shell/pause_screen.h"

namespace quillobar {
namespace {
constexpr int kAboveEverything = 10;  // a global drawing order
constexpr int kCelebrations = 5;
constexpr Vec2 kParked{20'000'000, 20'000'000};

// Gives 1 to 5, since set_celebration counts its pictures from 1.
int any_celebration() { return 1 + random_below(kCelebrations); }
}  // namespace

// The picture pattern is kept as a string_view, so the text behind it must outlive the view. The
// string literals passed by coin_panal do.
coin_panal::View::View(const Design& design, const std::function<void()>& on_press)
    : pictures(design.pictures) {
  add<Button>(kCentre, {.scale = 1.3}, "ZQ_black part.png");
  picture = add_sprite(numbered(pictures, 1), design.picture_position);
  button = add<Button>(design.button_position, {.scale = 0}, design.button,
                       [on_press](TouchPhase phase) {
                         if (phase == TouchPhase::Began) on_press();
                       });
  if (design.leaves_the_scene) button->make_way_out();
  // Has to follow the last add, because a child added after this loop would not get the drawing
  // order.
  for (const auto& part : children()) part->set_global_order(kAboveEverything);
}

void coin_panal::View::set_celebration(int number) {
  picture->set_image(numbered(pictures, number));
}

// The view jumps to its place while its scale is still 0, so only the growing is seen.
Action coin_panal::View::grow_in() {
  return sequence(place({0, 0}), scale_to(1, 0.6s, Ease::BackOut));
}

void coin_panal::View::grow_button_after(Seconds delay) {
  button->run(after(delay, scale_to(1, 0.5s)));
}

void coin_panal::View::park() {
  // The button can be pressed while it still grows. Left growing, it would be there too early next
  // time.
  for (Node* node : std::initializer_list<Node*>{this, button}) {
    // Stopped before the scale is set, or an action still running would scale the node up again.
    node->stop_actions();
    node->set_scale(0);
  }
  set_position(kFarAway);
}

coin_panal::coin_panal() {
  level_button = add_sprite("level_Button.png", {45, 941}, {.z = 10, .scale = 0.5});
  level_button->make_way_out();
  more_button = add_sprite("More_Button.png", {145, 941}, {.z = 10, .scale = 0.5});
  task_complete_layer = add<View>(kParked, {.scale = 0},
                                  View::Design{.pictures = "zq_task_complete_%d.png",
                                               .picture_position = {384, 297},
                                               .button = "zq_task_Continue.png",
                                               .button_position = {384, 100}},
                                  [this] { ContinueBtn_touchEvent(); });
  level_complete_layer = add<View>(kParked, {.scale = 0},
                                   View::Design{.pictures = "zq_level_complete_%d.png",
                                                .picture_position = kCentre,
                                                .button = "zq_level_complete_Next.png",
                                                .button_position = {384, 345},
                                                .leaves_the_scene = true},
                                   [this] { NextBtn_touchEvent(); });
  icon_ad_frame = add_icon_ad_frame(*this, {1693, 941}, kDefaultIconAdSpot);
  listen();
}

Claim coin_panal::onTouchBegan(const Touch& touch) {
  const Vec2 point = locate(touch);
  if (level_button->accepts_press(point)) {
    audio().play("button_touch.mp3");
    stage().push(Setting_screen::createScene);
  }
  if (more_button->box().contains(point)) {
    audio().play("button_touch.mp3");
    Plumera::showMoreApps();
  }
  return Claim::Share;
}

void coin_panal::show_corners(bool shown) {
  for (Sprite* corner : {level_button, more_button, icon_ad_frame}) corner->set_visible(shown);
}

// The continuation is stored even when it runs at once, so both ways end in run_continuation. With
// a limit of 60, a count of 59 goes straight on and a count of 60 shows the view.
void coin_panal::NativeCall(Continuation continuation) {
  pending_continuation = std::move(continuation);
  if (NativeADTimeCount < Firebase_NativeADTimeCount) {
    run_continuation();
  } else {
    NativeAdCall();
  }
}

void coin_panal::run_continuation() const {
  // A copy, because it may hand over again and so replace the kept one.
  if (const Continuation continuation = pending_continuation) continuation();
}

// The steps run in sequence so that the rectangle banner comes up only when the view has finished
// growing, about 2 + 0.6 = 2.6 seconds after the call. The Continue button starts to grow one
// second after that.
void coin_panal::NativeAdCall() {
  Plumera::hideIconAd();
  show_corners(false);
  const auto show_picture = [this] { task_complete_layer->set_celebration(any_celebration()); };
  task_complete_layer->run(
      after(2s, call(show_picture), View::grow_in(), call([this] { NativeAdShowMethod(); })));
}

void coin_panal::NativeAdShowMethod() {
  Plumera::hideRectangleBanner();
  Plumera::showRectangleBanner(Plumera::rectangleBannerPostion::AboveContent);
  Plumera::hideBannerAds();
  Plumera::hideIconAd();
  task_complete_layer->grow_button_after(1s);
}

void coin_panal::ContinueBtn_touchEvent() {
  Plumera::hideRectangleBanner();
  Plumera::hideIconAd();
  Plumera::showInterstitialAds();
  Plumera::showBannerAdsTop();
  task_complete_layer->park();
  show_corners(true);
  run(after(1s, call([this] { offer_icon_ad(icon_ad_spot(LEVELNO), *icon_ad_frame); })));
  // Reset before the continuation runs, because that may call NativeCall again and would otherwise
  // meet the old count and bring the view straight back.
  NativeADTimeCount = 0;
  Plumera::hideRectangleBanner();
  Plumera::showBannerAdsTop();
  run_continuation();
}

void coin_panal::NextAdCall() {
  Plumera::hideRectangleBanner();
  Plumera::hideBannerAds();
  Plumera::hideIconAd();
  show_corners(false);
  const int celebration = any_celebration();
  const auto show_picture = [this, celebration] {
    level_complete_layer->set_celebration(celebration);
  };
  level_complete_layer->run(after(2s, call(show_picture), View::grow_in()));
  // Runs on the button, independently of the view's own sequence, so the times must be kept in
  // step by hand: the view is full size at about 2.6 seconds and the button starts 0.2 seconds
  // later.
  level_complete_layer->grow_button_after(2.8s);
}

void coin_panal::NextBtn_touchEvent() {
  level_complete_layer->park();
  // Wraps from the last level to the first: with eight levels, 7 becomes 8 and 8 becomes 1. It
  // must be set here because the loading screen starts whatever LEVELNO names.
  LEVELNO = LEVELNO % MaxLevel + 1;
  stage().replace(Loading_screen_new::createScene);
}

}  // namespace quillobar

/*
 * Shows a question over a dark backdrop and passes on the answer to watch. Both parts are built
 * once and kept, the backdrop parked and transparent and the layer at scale 0, and open() and
 * close() animate them back and forth.
 */
#include "activities/common/unlock_popup.h"

namespace quillobar {
namespace {
constexpr int kAboveThePanel = 1000;
constexpr Vec2 kBackdropParked{3840, 5120};
constexpr Seconds kBetweenAnswers = 1s;
}  // namespace

UnlockPopup::UnlockPopup(Node& layer, std::function<void()> on_watch)
    : on_watch(std::move(on_watch)),
      JQ_BG_BlackLock(layer.add<Button>(
          kBackdropParked, {.z = kAboveThePanel, .scale = 2, .opacity = 0}, "JQ_BG_BlackLock.png")),
      unlock_layer(layer.add<Layer>({0, 0}, {.z = kAboveThePanel, .scale = 0})) {
  unlock_layer->add_sprite("JQ_unlock_popup.png", {313, 527});
  add_button("JQ_watch_btn.png", {313, 350}, Answer::Watch)->run(pulse(0.9));
  add_button("JQ_close_button.png", {535, 690}, Answer::Close);
}

Button* UnlockPopup::add_button(std::string_view image, Vec2 position, Answer answer) {
  return unlock_layer->add<Button>(position, {}, image, [this, answer](TouchPhase phase) {
    if (phase == TouchPhase::Ended) OnButtonClickVideoAd(answer);
  });
}

void UnlockPopup::OnButtonClickVideoAd(Answer answer) {
  // After an answer at 10 s, taps before 11 s are ignored, so a double tap cannot ask for two
  // videos.
  if (unlock_layer->clock() < deaf_until) return;
  deaf_until = unlock_layer->clock() + kBetweenAnswers;
  close();
  if (answer == Answer::Watch) on_watch();
}

void UnlockPopup::open() {
  settle();
  audio().play("pop up Window open.mp3");
  // The backdrop is placed while still transparent, and close() parks it after fading out, so it
  // is not seen to jump.
  JQ_BG_BlackLock->run(sequence(place(kCentre), fade_to(255, 0.2s)));
  unlock_layer->run(after(0.2s, together(scale_to(1, 0.3s), hop(100, 0.3s))));
}

void UnlockPopup::close() {
  settle();
  audio().play("button_press.mp3");
  JQ_BG_BlackLock->run(after(0.2s, fade_to(0, 0.1s), place(kBackdropParked)));
  unlock_layer->run(together(scale_to(0, 0.2s), hop(100, 0.2s)));
}

/// It can be answered while it still grows, and the growing would then outlast the shrinking.
void UnlockPopup::settle() {
  JQ_BG_BlackLock->stop_actions();
  unlock_layer->stop_actions();
  // A hop that was cut short leaves the layer off its place, and the next one would start from
  // there.
  unlock_layer->set_position({0, 0});
}

}  // namespace quillobar

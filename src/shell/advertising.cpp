/*
 * Places the icon ad by level, has Plumera show or hide it, and keeps buttons from taking a second
 * tap too soon.
 */
#include "shell/advertising.h"

#include "bridge/plumera.h"

namespace quillobar {

IconAdSpot icon_ad_spot(int level) {
  switch (level) {
    case 1:
    case 2: return {{270, 941}, {270, 851}};
    case 6: return {{75, 800}, {75, 725}};
    default: return kDefaultIconAdSpot;
  }
}

void show_icon_ad(const IconAdSpot& spot) { Plumera::showIconAd(spot.ad.x, spot.ad.y, 100, 100); }

bool offer_icon_ad(const IconAdSpot& spot) {
  const bool loaded = Plumera::isIconADLoaded();
  if (loaded) {
    show_icon_ad(spot);
  } else {
    Plumera::hideIconAd();
  }
  return loaded;
}

void offer_icon_ad(const IconAdSpot& spot, Sprite& frame) {
  if (!offer_icon_ad(spot)) return;
  frame.set_position(spot.frame);
  // Ends the pulse of an earlier offer, so that repeated offers do not pile up.
  frame.stop_actions();
  frame.run(pulse(1.1));
}

Sprite* add_icon_ad_frame(Node& parent, Vec2 parked, const IconAdSpot& spot) {
  Sprite* frame = parent.add_sprite("zq_main_AD.png", parked, {.z = 100});
  offer_icon_ad(spot, *frame);
  return frame;
}

bool take_tap_and_dim(Sprite& button, Vec2 point, Seconds time) {
  if (!button.box().contains(point) || button.opacity() == kBusy) return false;
  button.set_opacity(kBusy);
  // Taps count again once opacity is back at 255, so stopping the button's actions before then
  // would leave it at 254, refusing them.
  button.run(after(time, fade_to(255, 0s)));
  return true;
}

bool take_tap_and_wait(Sprite& button, Vec2 point, Seconds time) {
  if (!button.box().contains(point) || button.runs_action()) return false;
  // The wait changes nothing on screen: that it runs is what marks the button busy.
  button.run(wait(time));
  return true;
}

}  // namespace quillobar

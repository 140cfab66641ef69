#pragma once

#include "app/stagecraft.h"

// What the screens do alike with the icon ad and with the buttons that open advertising pages.
namespace quillobar {

/// Where the icon ad stands: our frame, and the centre of what the host draws.
struct IconAdSpot {
  Vec2 frame;
  Vec2 ad;
};

inline constexpr IconAdSpot kDefaultIconAdSpot{{693, 941}, {693, 851}};

/// The spot that keeps clear of that level's tools.
IconAdSpot icon_ad_spot(int level);

/// Asks the host to show the icon ad there, loaded or not.
void show_icon_ad(const IconAdSpot& spot);
/// Shows the icon ad if one is loaded, and hides it otherwise. Says which.
bool offer_icon_ad(const IconAdSpot& spot);
/// The same, and with an ad the frame comes to the spot and pulses.
void offer_icon_ad(const IconAdSpot& spot, Sprite& frame);
/// Adds the frame off the screen, and offers the ad.
Sprite* add_icon_ad_frame(Node& parent, Vec2 parked, const IconAdSpot& spot);

/// A more-apps button's opacity while it takes no taps.
inline constexpr int kBusy = 254;

/// True for a tap on a button that is not busy, which it then is for `time`. This kind of button
/// keeps that state in its opacity, so that it can pulse meanwhile.
bool take_tap_and_dim(Sprite& button, Vec2 point, Seconds time);
/// The same for a button that is busy whenever it runs an action.
bool take_tap_and_wait(Sprite& button, Vec2 point, Seconds time);

}  // namespace quillobar

#pragma once

#include <array>

#include "support/child.h"

// Quick ways into activities, for the tests of more than one file. Each starts from the splash or
// a menu.
namespace quillobar {

/// The activity of each level, from the first.
inline constexpr std::array kActivities{"bag_pack_view",   "mommy_check_up",    "baby_born_view",
                                        "bath_view",       "decoration_view",   "mom_bath_view",
                                        "mommy_care_view", "room_cleaning_view"};

/// On the pause screen or the quit pop-up: drags the carousel that passes through `grip` until the
/// level's picture is there, and taps it.
void pick_from_carousel(Child& child, int level, Vec2 grip);

/// Level 1: ends the call with four presses of the call key, so that the packing comes next.
void hang_up_without_dialling(Child& child);

/// Level 2: plays on until the picture can be seen, and then waits for the hand.
void play_check_up_until_seen(Child& child, std::string_view image);

/// Level 6: the tub is full and the tap closed.
void fill_the_tub(Child& child);
/// Then the flowers are scattered, and the face mask's brush comes next.
void scatter_the_flowers(Child& child);

/// Level 7: the close-up of her leg is open, and the hand waits to rub the cream in.
void open_the_leg_view(Child& child);

}  // namespace quillobar

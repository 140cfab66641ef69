#pragma once

#include "support/child.h"

// How the jobs of the nursery and the living room are done.
namespace quillobar::housework {

/// From the finger to the tool's working end.
inline constexpr Vec2 kMopHead{-10, -70};
inline constexpr Vec2 kDusterHead{-70, 30};

inline constexpr int kStrokesPerSpot = 245;

bool hint_points_at(std::string_view image);

/// Drags each of the numbered items that can be seen to the bin, if that can be seen too.
void tidy(Child& child, std::string_view items, int count, std::string_view bin);
/// With the tool in hand, rubs each of the three numbered spots until it is gone, or long enough
/// that it should be.
void rub_clean(Child& child, std::string_view spots, Vec2 head);
/// Takes the tool if it can be seen, rubs the spots clean, and lets go.
void scrub(Child& child, std::string_view tool, std::string_view spots, Vec2 head);

// Into the living room, from the splash or a menu.

/// Tidies the litter and the clothes away: the mop is on its way.
void tidy_the_living_room(Child& child);
/// Plays on until the remote's pop-up waits for an arrow.
void open_the_remote(Child& child);

}  // namespace quillobar::housework

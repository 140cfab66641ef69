#pragma once

#include "support/autoplay.h"

// The gestures that several routines are made of. Each ends with a lift.
namespace quillobar::gestures {

Gesture tap(Vec2 point);
Gesture tap_if_seen(const char* image);

Gesture carry(Vec2 from, Vec2 to);
Gesture carry_if_seen(const char* image, Vec2 to);

/// Takes the tool at `handle` and brings its working end, which lies at `tip` from the finger, to
/// each spot in turn. Wherever the tool is heard working, it stays to rub for that many moves.
Gesture rub(Vec2 handle, std::vector<Vec2> spots, int moves, Vec2 tip = {});
/// The same on every sprite with that picture.
Gesture rub_each(Vec2 handle, const char* image, int moves, Vec2 tip = {});

/// The jobs of housework.h.
Gesture tidy(const char* items, int count, const char* bin);
Gesture scrub(const char* tool, const char* spots, Vec2 head);

}  // namespace quillobar::gestures

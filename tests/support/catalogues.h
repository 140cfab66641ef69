#pragma once

#include "support/child.h"

// The ways to the two scenes that have a catalogue, from the splash or a menu.
namespace quillobar {

/// Goes straight to the care scene: the way through the bath has a test of its own.
void skip_the_bath(Child& child);
/// Looks after the baby, and picks nothing from the catalogue.
void care_until_seen(Child& child, std::string_view image);

// These play until the catalogue's tabs can be tapped.
void reach_dress_up(Child& child);
void reach_decorating(Child& child);

}  // namespace quillobar

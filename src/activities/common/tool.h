#pragma once

#include "activities/common/sound_loop.h"
#include "app/stagecraft.h"

namespace quillobar {

/// The hint hand's way from a thing to where it belongs.
struct HintPath {
  Vec2 start;
  Vec2 end;
};

/// Something that the player takes, drags to its work, and that goes home afterwards.
struct Tool {
  /// What follows the finger.
  Sprite* sprite;
  Vec2 home;
  /// Shown again when the tool is let go too early.
  HintPath hint;
  /// The tool at rest, if that is a picture of its own. The two take turns to be shown.
  Sprite* panel = nullptr;
  /// Heard and seen while the tool works, if it has such.
  SoundLoop* sound = nullptr;
  Node* effect = nullptr;

  /// What must be touched to take it.
  const Sprite* handle() const { return panel ? panel : sprite; }

  void start_working() const;
  void stop_working() const;
  /// After `delay` it takes half a second to go home, where the panel takes its place.
  void put_back(Seconds delay = 0s) const;
};

/// Half a second, with a little run-up and overshoot: how everything goes back to its place.
inline Action fly_to(Vec2 home) { return move_to(home, 0.5s, Ease::BackInOut); }

}  // namespace quillobar

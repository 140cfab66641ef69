#pragma once

#include "app/stagecraft.h"
#include "engine/scene/progress_bar.h"

namespace quillobar {

/// A progress bar in its frame, which shows how far a rubbing task has come.
struct Meter {
  Sprite* frame;
  ProgressBar* bar;

  /// The slim one that fills upwards.
  static Meter upright(Node& parent, Vec2 position);
  /// The wide one that fills rightwards.
  static Meter wide(Node& parent, Vec2 position, float scale = 1);

  /// Shows the task as done. After `delay` it flies off to `position`, and is emptied there.
  void fill_and_leave(Seconds delay, Vec2 position) const;
};

}  // namespace quillobar

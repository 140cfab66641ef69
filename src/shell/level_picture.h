#pragma once

#include <functional>

#include "app/stagecraft.h"
#include "engine/ui/button.h"

namespace quillobar {

/// How one screen shows the levels' pictures.
struct LevelPictureStyle {
  Vec2 scale;
  /// The badge stands at `badge_offset` from this share of the picture's size.
  Vec2 badge_origin;
  Vec2 badge_offset;
  Seconds badge_frame_time;
};

/// Is told the level whose picture a finger was lifted on.
using LevelHandler = std::function<void(int level)>;

/// Adds a level's picture, with a blinking badge if that level has never been started.
Button* add_level_picture(Node& parent, int level, Vec2 position, const LevelPictureStyle& style,
                          const LevelHandler& on_tap);

}  // namespace quillobar

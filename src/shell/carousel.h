#pragma once

#include "engine/ui/scroll_view.h"
#include "shell/level_picture.h"

namespace quillobar {

/// The strip of level pictures on the pause screen and the quit pop-up, least played first.
struct ActivityCarousel {
  Vec2 position;
  Size view;
  Size container;
  Vec2 first_slot;
  float slot_width;
  LevelPictureStyle pictures;

  /// Builds the strip from LevelValue as it stands.
  ScrollView* add_to(Node& parent, const LevelHandler& on_tap) const;

  /// What a tap does first on either screen: makes the level the current one, counts the start and
  /// lays the advertisements out for it.
  static void choose(int level);
  /// And last: leaves for that level.
  static void start_chosen();
};

}  // namespace quillobar

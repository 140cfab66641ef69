#pragma once

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
  /// Tells fingers apart while they are down.
  int finger = 0;
  /// In the window's design coordinates.
  Vec2 location;
};

/// A listener's answer to a new touch.
enum class Claim {
  None,
  Share,    ///< follows the touch, and so may the listeners below
  Swallow,  ///< follows the touch, and nothing below hears of it
};

}  // namespace engine

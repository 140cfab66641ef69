#pragma once

#include "engine/scene/scene.h"

namespace quillobar {

/// A new scene of that level's activity; null for a number that is no level.
engine::ScenePtr createLevelScene(int level);

}  // namespace quillobar

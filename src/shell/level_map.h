#pragma once

#include "engine/scene/stage.h"

namespace quillobar {

/// The way to make a scene of that level's activity; empty for a number that is no level.
engine::SceneMaker levelScene(int level);

/// A new scene of that level's activity; null for a number that is no level.
engine::ScenePtr createLevelScene(int level);

}  // namespace quillobar

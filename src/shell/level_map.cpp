#include "shell/level_map.h"

#include "activities/mother/bag_pack/bag_pack_view.h"

namespace quillobar {

ScenePtr createLevelScene(int level) {
  switch (level) {
    case 1: return bag_pack_view::createScene();
    default: return nullptr;
  }
}

}  // namespace quillobar

/*
 * Ties each level number to the scene maker of its activity. levelScene only hands the maker over
 * and builds nothing, which suits a stage that makes the scene itself; createLevelScene calls it
 * at once.
 */
#include "shell/level_map.h"

#include "activities/home/living_room/room_cleaning_view.h"
#include "activities/home/nursery/decoration_view.h"
#include "activities/mother/bag_pack/bag_pack_view.h"
#include "activities/mother/check_up/mommy_check_up.h"
#include "activities/mother/mom_bath/mom_bath_view.h"
#include "activities/mother/mommy_care/mommy_care_view.h"
#include "activities/newborn/baby_bath/bath_view.h"
#include "activities/newborn/birth/baby_born_view.h"

namespace quillobar {

SceneMaker levelScene(int level) {
  // The cases have to cover 1 to MaxLevel, the range the level pictures offer.
  switch (level) {
    case 1: return bag_pack_view::createScene;
    case 2: return mommy_check_up::createScene;
    case 3: return baby_born_view::createScene;
    case 4: return bath_view::createScene;
    case 5: return decoration_view::createScene;
    case 6: return mom_bath_view::createScene;
    case 7: return mommy_care_view::createScene;
    case 8: return room_cleaning_view::createScene;
    default: return nullptr;
  }
}

ScenePtr createLevelScene(int level) {
  const SceneMaker make = levelScene(level);
  // Number 9 yields an empty maker, which must not be called, so the result is null.
  return make ? make() : nullptr;
}

}  // namespace quillobar

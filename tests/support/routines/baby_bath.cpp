#include "support/autoplay.h"

namespace quillobar {
namespace {

/// Carries a tool to each target in turn, and stays to rub as long as the tool is heard working.
Gesture rub_each(Vec2 handle, const char* target, int moves, Vec2 offset = {}) {
  return [=](Child& child) {
    std::vector<Vec2> places;
    for (const Sprite* each : Child::sprites(target)) places.push_back(each->position() + offset);

    child.down(handle);
    for (const Vec2 place : places) {
      child.move(place);
      if (!Child::loops().empty()) child.rub(place, moves);
    }
    child.up();
  };
}

void go_on(Child& child) {
  if (Child::sees("next_btn.png")) child.tap("next_btn.png");
}

}  // namespace

Routine baby_bath_routine() {
  return {rub_each({72, 724}, "babble.png", 120, {60, -50}),  // the shower, to wet or to rinse
          rub_each({71, 588}, "babble.png", 120),             // the soap
          rub_each({64, 398}, "beach_Spray_drop.png", 240),   // the towel
          go_on};
}

}  // namespace quillobar

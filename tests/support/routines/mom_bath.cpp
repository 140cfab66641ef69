#include <cmath>

#include "activities/mother/mom_bath/layout.h"
#include "support/autoplay.h"

namespace quillobar {
namespace {
using namespace mom_bath;

constexpr Vec2 kFace{314, 740};

/// Takes a tool, or carries on with one that was left in the air, and rubs each spot with it.
Gesture rub_with(const char* handle, const char* in_hand, const std::vector<Vec2>& spots,
                 int moves) {
  return [=](Child& child) {
    child.down(Child::centre_of(handle));
    const auto follows_finger_to = [&](Vec2 spot) {
      child.touch(TouchPhase::Moved, spot);
      const Vec2 gap = Child::sprite(in_hand).position() - spot;
      return std::hypot(gap.x, gap.y) < 1;
    };
    for (const Vec2 spot : spots) {
      if (follows_finger_to(spot)) child.rub(spot, moves);
    }
    child.up();
  };
}

std::vector<Vec2> bubbles_less(Vec2 offset) {
  std::vector<Vec2> spots;
  for (const Vec2 bubble : kBubbles) spots.push_back(bubble - offset);
  return spots;
}

}  // namespace

Routine mom_bath_routine() {
  // The spray on the bubbles also reaches her face and her hair.
  return {[](Child& child) { child.tap("nul_down.png"); },
          [](Child& child) {
            child.drag("flower_panel.png", {370, 415});
          },
          rub_with("mask_brush_panel.png", "mask_brush_use.png", {kFace}, 240),
          rub_with("mom_bath_shower_panel.png", "mommy_bath_shower_use.png",
                   bubbles_less(kShowerRose), 66),
          [](Child& child) {
            child.drag("shampoo_bootle_panel.png", {345, 885});
          },
          rub_with("hand_2.png", "hand_2.png", bubbles_less({}), 68),
          rub_with("steamer_panel.png", "steamer_use.png", {kFace}, 190)};
}

}  // namespace quillobar

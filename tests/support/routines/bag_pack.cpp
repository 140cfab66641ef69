/*
 * Packs the bag in a fixed order of gestures: a phone call, the numbered items, then the dress and
 * what else is seen to be carried.
 */
#include "app/stagecraft.h"
#include "support/routines/gestures.h"

namespace quillobar {
namespace {
using namespace gestures;

void call_hospital(Child& child) {
  if (!Child::sees("phone.png")) child.tap("phone_panel.png");
  // The repeated point presses one key twice. The wait before each key also gives the phone time
  // to open, and the call stops once it is gone.
  for (const Vec2 key : {Vec2{490, 220}, Vec2{306, 389}, Vec2{306, 389}, Vec2{409, 468}}) {
    child.wait(1.2s);
    if (!Child::sees("phone.png")) return;
    child.tap(key);
  }
}

void pack_items(Child& child) {
  for (const std::string& item : numbered("bag_item_%d.png", 1, 9)) {
    if (!Child::sees(item)) continue;
    child.drag(item, {680, 504});
    child.wait(1.1s);
  }
}

}  // namespace

Routine bag_pack_routine() {
  return {call_hospital,
          pack_items,
          carry({200, 411}, {350, 540}),  // the dress
          carry_if_seen("glassFront.png", {310, 540}),
          carry_if_seen("mask_panel.png", {240, 686}),
          carry_if_seen("mask_use.png", {240, 686})};
}

}  // namespace quillobar

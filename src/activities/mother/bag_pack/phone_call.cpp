// The phone zooms up from the table; 9, 1, 1 and the call key ring the hospital.
#include "activities/common/items.h"
#include "activities/mother/bag_pack/bag_pack_view.h"

namespace quillobar {
namespace {
using namespace bag_pack;

constexpr TapHint kTapNine{{430.8, 206.4}, {420, 206.4}};
constexpr TapHint kTapOne{{244.8, 371.4}, {235.2, 371.4}};
constexpr TapHint kTapCall{{346.8, 448.9}, {332.4, 448.9}};
constexpr Vec2 kNineBeforeOnes{426, 641.8};
constexpr int kPressesInACall = 4;  // any four will do, in any order
constexpr Seconds kRinging = 5s;
}  // namespace

void bag_pack_view::open_phone() {
  if (!touches(phone_panel)) return;

  phone_step = PhoneStep::Dialling;
  // Dialling starts at once, but the phone grows for 1s; the lock keeps touches off keys that are
  // not in place yet.
  lock_for(1.1s);
  tap_hint_after(1s, kTapNine);
  audio().play("panel_come.mp3");
  dim_backdrop->show();
  phone->run(zoom_to(kCentre, 1, 1s));
}

void bag_pack_view::dial() {
  Sprite* key = free_item_at(key_targets, touch_point);
  if (!key) return;

  press_key(key);
  // The call key is not marked, so it can be pressed again and counts each time: 9 and then three
  // times the call key also makes four.
  if (key != key_targets.back()) mark(key, ItemState::Held);  // a digit counts once
  if (++key_count == kPressesInACall) return end_call();
  lock_for(0.5s);
}

void bag_pack_view::press_key(const Sprite* key) {
  // The names follow the order of kKeys, so the two have to change together.
  const auto [nine, first_one, second_one, call_key] = key_targets;
  if (key == nine) {
    tap_hint_after(0.4s, kTapOne);
    audio().play("9.mp3");
    dial_9->show();
  } else if (key == first_one) {
    tap_hint_after(0.4s, kTapOne);
    audio().play("1.mp3");
    // The 9 moves left from x 501.6 to 426 as the first 1 appears.
    dial_9->set_position(kNineBeforeOnes);
    dial_1->show();
  } else if (key == second_one) {
    tap_hint_after(0.4s, kTapCall);
    audio().play("1.mp3");
    dial_1b->show();
  } else {
    hide_hint();
    audio().play("phonering.mp3");
  }
}

void bag_pack_view::end_call() {
  phone_step = PhoneStep::Over;
  // Unlike lock_for(), this has no end of its own; open_packing() sets the unlocking going.
  touch_lock = true;
  hide_hint();
  set_hint_path(kItemToBag);

  dim_backdrop->run(after(kRinging, vanish()));
  for (Sprite* part : {phone, dial_9, dial_1, dial_1b}) {
    part->run(after(kRinging, zoom_to(kPhoneHome, 0, 0.5s)));
  }
  run(after(kRinging, play_sound("panel_come.mp3")));
  // This is 0.1s after kRinging, but written out, so a change to kRinging does not move it.
  praise_after(5.1s);
  hand_over(&bag_pack_view::open_packing, 3.5s);
}

}  // namespace quillobar

// Nine things lie about the room, and go into the bag one at a time.
#include "activities/common/items.h"
#include "activities/mother/bag_pack/bag_pack_view.h"

namespace quillobar {
namespace {
using namespace bag_pack;

constexpr Vec2 kOverBag{679.2, 512};
constexpr Vec2 kInBag{669.6, 424.6};
}  // namespace

void bag_pack_view::open_packing() {
  task_step = TaskStep::TakeItem;
  hint_after(2s);
  unlock_after(1.5s);
}

void bag_pack_view::take_item() {
  // A miss leaves held_item null and the step at TakeItem. The methods that use held_item are
  // called in CarryItem, which is not reached without an item.
  held_item = free_item_at(items, touch_point);
  if (!held_item) return;

  task_step = TaskStep::CarryItem;
  touch_lock = true;
  hide_hint();
  hide_indicator();
  calm(items);
  audio().play("button_touch.mp3");
  item_home = held_item->position();
  mark(held_item, ItemState::Held);
}

void bag_pack_view::drag_item() {
  held_item->set_position(touch_point);
  held_item->set_z(bag_front->z() + 1);
  // The boxes need to overlap, no more: the item is packed while the finger is still down.
  if (held_item->box().intersects(drop_zone->box())) pack_item();
}

void bag_pack_view::pack_item() {
  // Taking is open again at once, with the lock holding touches back for 1s. After the ninth item
  // a touch finds nothing free, so the step can stay until open_dress().
  task_step = TaskStep::TakeItem;
  unlock_after(1s);
  hide_hint();
  audio().play("magic_jump_pum.mp3");
  praise_after(0.8s);

  mark(held_item, ItemState::Delivered);
  held_item->set_z(bag_front->z() - 1);
  held_item->set_position(kOverBag);
  held_item->run(sequence(hop(50, 0.3s), move_to(kInBag, 0.2s, Ease::BackOut), vanish()));
  add<Particles>(kOverBag, {.z = 1000}, "startBlink.plist");
  for (Sprite* part : {bag_front, bag}) part->run(wiggle(0.1s));

  // The eighth item makes 8, still below 9, and brings a reminder; the ninth makes 9 and leads on
  // to the dress.
  if (++packed_count < std::ssize(items)) return remind_of_items();
  set_hint_path(kDressToMother);
  hand_over(&bag_pack_view::open_dress, 0.8s);
}

void bag_pack_view::release_item() {
  task_step = TaskStep::TakeItem;
  // The hint comes back until the first item is packed.
  let_go({held_item, item_home, kItemToBag}, {.with_hint = packed_count == 0});
  mark(held_item, ItemState::Free);
  for (Sprite* part : {bag_front, bag}) part->set_scale(1);
  remind_of_items();
}

void bag_pack_view::remind_of_items() {
  schedule_once(&bag_pack_view::table_object_scalling, 3s);
  schedule_once(&bag_pack_view::random_particle, 3s);
}

void bag_pack_view::table_object_scalling() {
  for (Sprite* item : items) item->run(pulse(0.9));
}

void bag_pack_view::hide_indicator() {
  indicator->hide();
  indicator->set_position(kFarAway);
}

/// Draws an item a frame until it finds a free one to sparkle on.
void bag_pack_view::random_particle() {
  hide_indicator();
  const auto is_free = [](const Sprite* item) { return is(item, ItemState::Free); };
  // With one free item among nine, a draw succeeds about one time in nine, so the sparkle may take
  // several frames to come.
  if (const Sprite* item = items[random_below(std::ssize(kItems))]; is_free(item)) {
    indicator->set_position(item->position());
    indicator->show();
    audio().play("magical_stars.mp3");
  } else if (std::ranges::any_of(items, is_free)) {
    // Without the check above, this would repeat endlessly while no item is free, as when the last
    // one is being held.
    schedule_once(&bag_pack_view::random_particle, 0s);
  }
}

}  // namespace quillobar

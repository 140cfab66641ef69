/*
 * Lets things be dragged into a bin one at a time. Touches go through press(), drag() and
 * release(), which act in their own steps; drag() delivers an item as soon as it meets the front
 * of the bin, without waiting for the finger to lift. held_item and item_home outlast the
 * carrying, because the next press() may have to rescue an item stopped on its way home. Delayed
 * actions reopen taking, remind the player and finish the task.
 */
#include "activities/home/tidying.h"

#include "activities/common/items.h"

namespace quillobar {
namespace {
constexpr Seconds kReminderDelay = 3s;
/// With its centre in here, enough of an item shows for a finger to find it. Higher up are the
/// corner buttons and the icon ad.
constexpr Rect kWithinReach{20, 20, 748, 740};
}  // namespace

// --- The bin ---

void Bin::come(Vec2 back_place, Vec2 front_place) const {
  back->run(after(1s, play_sound("panel_come.mp3"), fly_to(back_place)));
  front->run(after(1s, fly_to(front_place)));
}

void Bin::leave() const {
  back->run(together(sink(), after(0.5s, play_sound("tool_fly_back.mp3"))));
  front->run(sink());
}

// Half a second of waiting and half a second of moving: the bin is down after 1s.
Action Bin::sink() { return after(0.5s, move_by({0, -500}, 0.5s, Ease::BackInOut)); }

// --- The ways into it ---

Drop Drop::throw_away(Vec2 spot, Vec2 bottom) {
  const Action tumble = together(hop(100, 0.6s), rotate_by(360, 0.6s), zoom_to(bottom, 0, 0.6s));
  return {spot, sequence(tumble, vanish()), "item_dust.mp3", "clean.plist"};
}

Drop Drop::put_away(Vec2 spot, Vec2 bottom, Action settle) {
  // Reaches the bottom after 0.3s + 0.2s. Unlike throw_away(), it does not make the item vanish,
  // so settle decides what becomes of it.
  return {spot, sequence(hop(50, 0.3s), move_to(bottom, 0.2s, Ease::BackOut), std::move(settle)),
          "magic_jump_pum.mp3", "startBlink.plist"};
}

// --- The task ---

void Tidying::open(Seconds hint_delay) {
  step = Step::TakeItem;
  activity.hint_after(hint_delay, plan.hint);
}

void Tidying::press() {
  if (step != Step::TakeItem) return;
  Sprite* item = free_item_at(plan.items, activity.touch_point);
  if (!item) return;

  step = Step::CarryItem;
  ++take_count;
  audio().play("button_touch.mp3");
  activity.hide_hint();
  for (Particles* sparkle : plan.sparkles) sparkle->hide();
  calm(plan.items);
  // Has to come before held_item and item_home are overwritten, since it still needs the last item
  // and its old place.
  rescue_stopped_item();

  held_item = item;
  item_home = item->position();
  mark(item, ItemState::Held);
  shake_bin();
}

/// An item that was stopped in its flight home stays where it is, unless it would be lost there.
void Tidying::rescue_stopped_item() const {
  if (!held_item || !is(held_item, ItemState::Free)) return;
  const Vec2 spot = held_item->position();
  // An item stopped at (300, 900) is too high up and goes back to item_home.
  if (!kWithinReach.contains(spot) || plan.bin.front->box().contains(spot)) {
    held_item->set_position(item_home);
  }
}

void Tidying::drag() {
  if (step != Step::CarryItem) return;
  held_item->set_position(activity.touch_point);
  held_item->set_z(plan.bin.front->z() + 1);
  if (held_item->box().intersects(plan.bin.front->box())) deliver();
}

void Tidying::deliver() {
  // From here a further drag or a lifted finger does nothing, so the item is neither delivered
  // twice nor sent home.
  step = Step::Waiting;
  audio().play(plan.drop.sound);
  activity.praise_after(0.8s);

  mark(held_item, ItemState::Delivered);
  held_item->set_z(plan.bin.front->z() - 1);
  held_item->set_position(plan.drop.spot);
  held_item->run(plan.drop.motion);
  activity.burst(plan.drop.particles, plan.drop.spot, {.z = 0});
  shake_bin();

  if (++delivered_count == std::ssize(plan.items)) {
    activity.run(after(1.5s, call([this] { finish(); })));
    return;
  }
  activity.run(after(0.8s, call([this] { step = Step::TakeItem; })));
  remind_later();
}

void Tidying::release() {
  if (step != Step::CarryItem) return;

  step = Step::TakeItem;
  activity.let_go({held_item, item_home, plan.hint}, {.with_hint = delivered_count == 0});
  mark(held_item, ItemState::Free);
  held_item->set_z(0);
  for (Sprite* part : {plan.bin.front, plan.bin.back}) part->set_scale(1);
  remind_later();
}

void Tidying::shake_bin() const {
  if (!plan.bin.wiggles) return;
  for (Sprite* part : {plan.bin.front, plan.bin.back}) part->run(wiggle(0.2s));
}

/// Unless another item is taken first.
void Tidying::remind_later() {
  // Keeps the count as it is now. If the third take ends and a fourth begins within 3s, 4 is
  // compared with 3 and the reminder stays silent.
  activity.run(after(kReminderDelay, call([this, takes = take_count] {
                       if (take_count == takes) table_object_scalling();
                     })));
}

/// Reminds the player of what still lies about.
void Tidying::table_object_scalling() const {
  const bool sparkles = !plan.sparkles.empty();
  if (sparkles) audio().play("magical_stars.mp3");
  for (std::size_t i = 0; i < plan.items.size(); ++i) {
    Sprite* item = plan.items[i];
    if (!is(item, ItemState::Free)) continue;
    item->run(pulse(0.9));
    if (sparkles) plan.sparkles[i]->show();
  }
}

void Tidying::finish() {
  activity.hide_hint();
  plan.bin.leave();
  plan.on_done();
}

}  // namespace quillobar

/*
 * Does the cleaning jobs by picture name: numbered items are dragged to a bin, and numbered spots
 * are rubbed with a tool held by the finger. The last two functions chain such jobs from the level
 * list up to a given point in the living room.
 */
#include "support/housework.h"

#include "app/stagecraft.h"
#include "support/autoplay.h"

namespace quillobar::housework {

bool hint_points_at(std::string_view image) {
  return Child::sprite(image).box().contains(Child::fingertip().value_or(kFarAway));
}

void tidy(Child& child, std::string_view items, int count, std::string_view bin) {
  for (const std::string& item : numbered(items, 1, count)) {
    // Both are looked at again for each item, since the view can change after any drag.
    if (!Child::sees(item) || !Child::sees(bin)) continue;
    child.drag(item, Child::centre_of(bin));
    child.wait(0.9s);
  }
}

void rub_clean(Child& child, std::string_view spots, Vec2 head) {
  for (const std::string& spot : numbered(spots, 1, 3)) {
    for (int stroke = 0; stroke < kStrokesPerSpot && Child::sees(spot); ++stroke) {
      // The finger is placed so that the head meets the spot: with kMopHead, a spot at {300, 400}
      // puts it at {310, 470}.
      child.move(Child::centre_of(spot) - head);
    }
  }
}

void scrub(Child& child, std::string_view tool, std::string_view spots, Vec2 head) {
  if (!Child::sees(tool)) return;
  child.down(Child::centre_of(tool));
  rub_clean(child, spots, head);
  child.up();
}

void tidy_the_living_room(Child& child) {
  child.open_level(8);
  child.wait_for_hint();
  tidy(child, "room_cleaning_dust_%d.png", 8, "room_cleaning_dustbin_F.png");
  // Also presses Continue if the task-complete view comes between the two tasks.
  child.wait_for_hint();
  tidy(child, "room_cleaning_cloth_%d.png", 4, "room_cleaning_basket_F.png");
}

void open_the_remote(Child& child) {
  child.open_level(8);
  Autoplay autoplay(child);
  while (Child::sees("room_cleaning_dusting_3.png")) autoplay.step();
  child.wait(3s);
  child.tap("remot_panel.png");
  child.wait_for_hint();
}

}  // namespace quillobar::housework

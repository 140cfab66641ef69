/*
 * Finds, settles and shakes carried items, whose state is read from their opacity.
 */
#include "activities/common/items.h"

namespace quillobar {

Sprite* free_item_at(std::span<Sprite* const> items, Vec2 point) {
  const auto found = std::ranges::find_if(items, [point](const Sprite* item) {
    // Held and delivered items do not block a free one that overlaps them.
    return is(item, ItemState::Free) && item->box().contains(point);
  });
  return found == items.end() ? nullptr : *found;
}

void calm(std::span<Sprite* const> items) {
  for (Sprite* item : items) {
    item->stop_actions();
    item->set_scale(1);
  }
}

Action wiggle(Seconds step) {
  const auto pose = [step](float height, float degrees) {
    return together(scale_to({1, height}, step), rotate_to(degrees, step));
  };
  // The last pose restores height and angle, so shakes can follow one another without drifting.
  return sequence(pose(1.1, -2), pose(1.2, 0), pose(1.1, 2), pose(1, 0));
}

}  // namespace quillobar

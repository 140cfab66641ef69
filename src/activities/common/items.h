#pragma once

#include <span>

#include "app/stagecraft.h"

// Loose things that are carried to a container one at a time.
namespace quillobar {

/// An item keeps its state in its opacity, in steps that no eye can see.
enum class ItemState { Free = 255, Held = 254, Delivered = 253 };

inline bool is(const Sprite* item, ItemState state) {
  return item->opacity() == static_cast<int>(state);
}
inline void mark(Sprite* item, ItemState state) { item->set_opacity(static_cast<int>(state)); }

/// The first free item whose box holds the point, or null.
Sprite* free_item_at(std::span<Sprite* const> items, Vec2 point);
/// Stops all that the items are doing, and gives them their own size again.
void calm(std::span<Sprite* const> items);
/// A container's happy shake, in four steps of `step` each.
Action wiggle(Seconds step);

}  // namespace quillobar

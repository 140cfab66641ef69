#pragma once

#include "app/stagecraft.h"

// What the salad and the juice have in common: fruit, and an order for it.
namespace quillobar::mommy_care {

/// An index into a row of fruit, in the order in which their pictures are numbered.
enum Fruit { kMango, kStrawberry, kBanana, kCucumber, kApple, kGrapes };

/// The fruits that the mother asks for, from left to right in her bubble.
using Order = std::array<Fruit, 3>;
inline constexpr int kFruitsInAnOrder = std::tuple_size_v<Order>;
/// The opacity of an order's picture once its fruit has been brought.
inline constexpr int kTickedOff = 150;

/// Fruit, the knife and the cream hand keep their state in their opacity.
enum class Use { NotWanted = 255, Wanted = 254, Taken = 253, Cut = 252, Carried = 251 };

inline bool is(const Sprite* thing, Use use) { return thing->opacity() == static_cast<int>(use); }
inline void mark(Sprite* thing, Use use) { thing->set_opacity(static_cast<int>(use)); }

}  // namespace quillobar::mommy_care

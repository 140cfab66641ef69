// For the salad and for the juice she asks for three fruits, and says no to the others.
#include "activities/mother/mommy_care/mommy_care_view.h"

namespace quillobar {
using namespace mommy_care;

void mommy_care_view::show_order(const Order& order, std::span<Sprite* const> fruits,
                                 std::span<Sprite* const> pictures,
                                 const std::array<Vec2, 3>& slots, CloseUp& view) {
  // The whole set of pictures joins the view, but the loop below grows just the three that were
  // ordered.
  for (Sprite* picture : pictures) view.include(picture);
  for (int i = 0; i < kFruitsInAnOrder; ++i) {
    view.grow(pictures[order[i]], slots[i], 0.7);
    mark(fruits[order[i]], Use::Wanted);
  }
}

// An empty result means either that the touch met no fruit on offer or that it met an unwanted
// one, and only the second schedules a sound. The touch lock is set just for a fruit that is
// taken.
std::optional<Fruit> mommy_care_view::take_wanted_fruit(std::span<Sprite* const> fruits) {
  const auto touched = std::ranges::find_if(fruits, [this](const Sprite* fruit) {
    return touches(fruit) && (is(fruit, Use::Wanted) || is(fruit, Use::NotWanted));
  });
  if (touched == fruits.end()) return std::nullopt;
  if (is(*touched, Use::NotWanted)) {
    schedule_once(&mommy_care_view::random_sound, 0.1s);
    return std::nullopt;
  }

  touch_lock = true;
  hide_hint();
  audio().play("button_touch.mp3");
  mark(*touched, Use::Taken);
  // The place in the span becomes the Fruit, so the sprites must stand in the order of the enum's
  // values.
  return static_cast<Fruit>(touched - fruits.begin());
}

}  // namespace quillobar

/*
 * Makes gestures as closures over their arguments, to be played later on any child. What is on the
 * screen is looked at when a gesture is played, not when it is made. Image names are kept as bare
 * pointers, so they must outlive the gesture, as literals do.
 */
#include "support/routines/gestures.h"

#include "support/housework.h"

namespace quillobar::gestures {

Gesture tap(Vec2 point) {
  return [=](Child& child) { child.tap(point); };
}

Gesture tap_if_seen(const char* image) {
  return [=](Child& child) {
    if (Child::sees(image)) child.tap(image);
  };
}

Gesture carry(Vec2 from, Vec2 to) {
  return [=](Child& child) { child.drag(from, to); };
}

Gesture carry_if_seen(const char* image, Vec2 to) {
  return [=](Child& child) {
    if (Child::sees(image)) child.drag(image, to);
  };
}

Gesture rub(Vec2 handle, std::vector<Vec2> spots, int moves, Vec2 tip) {
  return [=, spots = std::move(spots)](Child& child) {
    // Loops that play before the tool is taken are the baseline: with one playing already, a
    // second means that the tool works on this spot.
    const auto heard_anyway = Child::loops();
    child.down(handle);
    for (const Vec2 spot : spots) {
      child.move(spot - tip);
      if (Child::loops().size() > heard_anyway.size()) child.rub(spot - tip, moves);
    }
    child.up();
  };
}

Gesture rub_each(Vec2 handle, const char* image, int moves, Vec2 tip) {
  return [=](Child& child) {
    std::vector<Vec2> spots;
    // Points are copied before the first touch, so the rub does not depend on sprites that may go
    // meanwhile.
    for (const Sprite* target : Child::sprites(image)) spots.push_back(target->position());
    rub(handle, std::move(spots), moves, tip)(child);
  };
}

Gesture tidy(const char* items, int count, const char* bin) {
  return [=](Child& child) { housework::tidy(child, items, count, bin); };
}

Gesture scrub(const char* tool, const char* spots, Vec2 head) {
  return [=](Child& child) { housework::scrub(child, tool, spots, head); };
}

}  // namespace quillobar::gestures

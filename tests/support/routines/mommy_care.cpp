/*
 * Plays the foot cream, the meals and the headphones. The larger jobs tap something to open a
 * close-up, wait, and return early if it did not open, so that touches at fixed points do not land
 * on another view. Tapping by picture throws if the scene has no such sprite, while the
 * carry_if_seen() gestures just do nothing.
 */
#include "app/stagecraft.h"
#include "support/routines/gestures.h"

namespace quillobar {
namespace {
using namespace gestures;

constexpr Vec2 kBoard{497, 373};
constexpr Vec2 kMouth{286, 651};

void rub_cream_in(Child& child) {
  child.tap("foot_cream.png");
  child.wait(2s);
  if (!Child::sees("leg.png")) return;
  child.down({574, 250});
  // The first move takes the finger straight from the point where it came down to the rubbing
  // place; the 200 moves last 200 frames.
  child.rub({372, 346}, 200);
  child.up();
}

/// Tries every fruit of the close-up that is open: she says no to those she has not asked for.
void offer_fruit(Child& child, const char* close_up, Vec2 to) {
  for (const std::string& image : numbered("fruit_use_%d.png", 1, 5)) {
    for (const Sprite* fruit : Child::sprites(image)) {
      // The close-up is looked for before every fruit, because it may close after one of them; the
      // remaining fruits are then skipped.
      if (!Child::sees(close_up) || !Child::sees(*fruit)) continue;
      child.drag(Child::centre_of(*fruit), to);
      child.wait(1.2s);
    }
  }
}

void make_salad(Child& child) {
  child.tap("bowl_f.png");
  child.wait(1.2s);
  if (!Child::sees("food_bg.png")) return;
  offer_fruit(child, "food_bg.png", kBoard);
  child.drag({338, 366}, kBoard);
  // The next drag starts where this one ended, and has to wait until the board is ready.
  child.wait(2.8s);
  child.drag(kBoard, {195, 370});
}

void feed(Child& child) {
  for (const Vec2 piece : {Vec2{223, 410}, Vec2{282, 400}, Vec2{337, 393}}) {
    child.drag(piece, kMouth);
    child.wait(0.7s);
  }
}

void make_juice(Child& child) {
  child.tap("jusi_glass.png");
  child.wait(1.2s);
  if (!Child::sees("jag_bg.png")) return;
  child.tap("jar_cap.png");
  child.wait(0.7s);
  child.tap("mixer-btn.png");
  offer_fruit(child, "jag_bg.png", {420, 460});
  child.drag("jar_panel.png", {490, 460});
}

}  // namespace

Routine mommy_care_routine() {
  return {rub_cream_in,
          make_salad,
          feed,
          make_juice,
          carry_if_seen("jusi_glass.png", kMouth),
          carry_if_seen("mommy_care_headphone_thumb.png", {376, 534})};
}

}  // namespace quillobar

/*
 * Plays the opening moves of a level by touch, so that a test can start from a later point in it.
 * Most of the moves are followed by a fixed wait or a wait for the hint, so the next touch meets
 * the state it expects.
 */
#include "support/shortcuts.h"

#include "app/stagecraft.h"
#include "support/autoplay.h"

namespace quillobar {

void pick_from_carousel(Child& child, int level, Vec2 grip) {
  const std::string picture = numbered("Level_Screen_%d.png", level);
  // Each drag carries the finger 200 units to the left, until the picture's centre is at most 200
  // to the right of the grip. The limit of 20 drags ends the loop if it never gets there.
  for (int drags = 0; drags < 20 && Child::centre_of(picture).x > grip.x + 200; ++drags) {
    child.down(grip + Vec2{100, 0});
    child.slide_to(grip - Vec2{100, 0});
    child.wait(0.2s);
    child.up();
  }
  child.tap(picture);
}

void hang_up_without_dialling(Child& child) {
  constexpr Vec2 kCallKey{409, 468};
  child.open_level(1);
  child.tap("phone_panel.png");
  child.wait(0.6s);
  for (int press = 0; press < 4; ++press) {
    child.wait(0.6s);
    child.tap(kCallKey);
  }
}

void play_check_up_until_seen(Child& child, std::string_view image) {
  child.open_level(2);
  Autoplay autoplay(child);
  // Checks before each step, so nothing is played if the image already shows, and gives up looking
  // after 200 steps.
  for (int step = 0; step < 200 && !Child::sees(image); ++step) autoplay.step();
  child.wait_for_hint();
}

void fill_the_tub(Child& child) {
  child.open_level(6);
  child.tap("nul_down.png");
  child.wait_for_hint();
  child.tap("nul_up.png");
}

void scatter_the_flowers(Child& child) {
  constexpr Vec2 kWater{370, 415};
  fill_the_tub(child);
  child.wait_for_hint();
  child.drag("flower_panel.png", kWater);
}

void open_the_leg_view(Child& child) {
  child.open_level(7);
  child.wait_for_hint();
  // Taps where the hint's fingertip points, so the spot need not be written down here.
  child.tap(Child::fingertip().value_or(Vec2{}));
  child.wait_for_hint();
}

}  // namespace quillobar

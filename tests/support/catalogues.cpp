/*
 * Brings a child from the splash or a menu to a scene with a catalogue: by replacing the open
 * scene, by repeating care gestures, or by letting Autoplay do the work.
 */
#include "support/catalogues.h"

#include "activities/newborn/baby_care/baby_view.h"
#include "support/autoplay.h"

namespace quillobar {

void skip_the_bath(Child& child) {
  child.open_level(4);
  stage().replace(baby_view::createScene);
  child.wait(0.2s);
}

void care_until_seen(Child& child, std::string_view image) {
  const Routine routine = baby_care_routine();
  // Running out of the 100 tries is not reported, so a caller that depends on the image has to
  // look for it itself.
  for (std::size_t tries = 0; tries < 100 && !Child::sees(image); ++tries) {
    routine[tries % 3](child);  // the fourth would pick something
    child.wait(0.7s);
  }
  child.wait(1.2s);
}

void reach_dress_up(Child& child) {
  skip_the_bath(child);
  care_until_seen(child, "hat_panel_1.png");
}

void reach_decorating(Child& child) {
  child.open_level(5);
  Autoplay autoplay(child);
  while (Child::sees("water_3.png")) autoplay.step();
  child.wait(7s);
}

}  // namespace quillobar

/*
 * Plays a level by looking up the top scene's routine by name and trying its gestures in turn,
 * with a short wait after each. step() makes one such try; step_until() and finish_level() repeat
 * it until a condition holds or a limit of steps or game time runs out. play_on() then leaves the
 * finished level for the next.
 */
#include "support/autoplay.h"

#include <stdexcept>

namespace quillobar {
namespace {
constexpr Seconds kPatience = 30min;

/// Between two levels, as when Next is pressed while its view grows in, a child can only wait.
const Routine kLoading{[](Child& child) {
  child.wait_until([] { return Child::scene_name() != "Loading_screen_new"; });
}};

const Routine& routine_of(const std::string& scene) {
  static const std::map<std::string, Routine> kRoutines{
      {"bag_pack_view", bag_pack_routine()},
      {"mommy_care_view", mommy_care_routine()},
      {"mommy_check_up", check_up_routine()},
      {"mom_bath_view", mom_bath_routine()},
      {"baby_born_view", birth_routine()},
      {"bath_view", baby_bath_routine()},
      {"baby_view", baby_care_routine()},
      {"decoration_view", nursery_routine()},
      {"room_cleaning_view", living_room_routine()},
      {"Loading_screen_new", kLoading},
  };
  const auto found = kRoutines.find(scene);
  if (found == kRoutines.end()) throw std::runtime_error("there is no routine for " + scene);
  return found->second;
}
}  // namespace

void Autoplay::step() {
  // Behind the shade of either view, a gesture could only hit that view's button by accident.
  if (!child_.continue_if_asked() && !Child::sees("ZQ_black part.png")) {
    const Routine& routine = routine_of(Child::scene_name());
    // next_ runs on when the scene changes, and the remainder fits it to the new routine: 12 with
    // five gestures picks index 2.
    routine[next_++ % routine.size()](child_);
  }
  child_.wait(0.7s);
}

void Autoplay::step_until(const std::function<bool()>& happened) {
  for (int tries = 0; !happened(); ++tries) {
    // By then the 500 waits in step() alone have taken 350 s of game time.
    if (tries == 500) throw std::runtime_error("the routine never got there");
    step();
  }
}

void Autoplay::finish_level() {
  const Seconds start = child_.time();
  while (!Child::sees_level_complete()) {
    if (child_.time() - start > kPatience) {
      throw std::runtime_error(Child::scene_name() + " cannot be finished");
    }
    step();
  }
}

void Autoplay::play_on() {
  finish_level();
  child_.wait(1s);
  child_.tap("zq_level_complete_Next.png");
  child_.wait_until([] { return Child::scene_name() != "Loading_screen_new"; });
  // The next level's routine starts from its first gesture.
  next_ = 0;
}

}  // namespace quillobar

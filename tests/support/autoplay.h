#pragma once

#include "support/child.h"

namespace quillobar {

/// One thing that a child might try in a scene. It ends with no finger down, and is harmless and
/// quick when it is not that thing's turn.
using Gesture = std::function<void(Child&)>;
/// Gestures that finish a scene when they are tried round and round, from whatever state it is in.
using Routine = std::vector<Gesture>;

// routines/
Routine bag_pack_routine();
Routine mommy_care_routine();
Routine check_up_routine();
Routine mom_bath_routine();
Routine birth_routine();
Routine baby_bath_routine();
Routine baby_care_routine();
Routine nursery_routine();
Routine living_room_routine();

/// Plays activities by ordinary touches, knowing nothing of their state but what can be seen.
class Autoplay {
 public:
  explicit Autoplay(Child& child) : child_(child) {}

  /// Tries the next gesture of the top scene's routine, or presses Continue, and waits a little.
  void step();
  /// Steps until it has happened. Throws std::runtime_error if it never does.
  void step_until(const std::function<bool()>& happened);
  /// Steps until the level-complete view can be left. Throws std::runtime_error if it never can.
  void finish_level();
  /// Finishes the level, presses Next and waits for the next one.
  void play_on();

 private:
  Child& child_;
  std::size_t next_ = 0;
};

}  // namespace quillobar

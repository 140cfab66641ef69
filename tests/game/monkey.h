#pragma once

#include <random>
#include <set>

#include "support/autoplay.h"

namespace quillobar {

/// Small hands. It breaks in on ordinary play at random moments, often with a tool in mid-air or
/// just as a task ends, and does anything that a child or a phone can do.
///
/// The seed also picks the level, the gate, the banner and whether items are locked. Whatever it
/// finds wrong is thrown as std::runtime_error.
class Monkey {
 public:
  explicit Monkey(std::uint32_t seed);

  /// Plays the level with bursts of mischief, then finishes and leaves it by ordinary play.
  void play();

 private:
  /// False if the level was finished before the moment for a burst came.
  bool play_until_interrupted();
  void burst();
  void do_something();
  void use_finger(int finger);
  /// Drags with one finger, and then the touch is cancelled, or the pause screen or the quit
  /// pop-up comes up over it.
  void interrupt_a_drag();
  void pause_and_resume();
  /// In an activity, asks to quit.
  void press_key();
  /// After a press that brings up a scene, another finger may take or start something in the same
  /// frame. Then the frame ends.
  void maybe_start_something_too();
  Vec2 tempting_point();
  /// Nothing is heard that a scene left behind, nor anything of an activity under a cover.
  void check_loops();
  /// Once every finger is up and timed loops are over, nothing sounds that a finger would hold.
  void check_silence();
  /// Each level's play count is the number of its starts seen.
  void check_play_counts() const;
  void return_to_play();

  bool one_in(int chances) { return below(chances) == 0; }
  int below(int bound) { return static_cast<int>(dice_() % bound); }

  std::mt19937 dice_;
  int level_;
  Child child_;
  Autoplay autoplay_{child_};
  std::set<int> fingers_down_;
};

}  // namespace quillobar

#pragma once

#include <functional>
#include <memory>

#include "engine/seconds.h"

namespace engine {

class Node;

/// What a running action works on.
struct Actor {
  Node& node;
  /// Set when the action is stopped, which may happen inside one of its own call-backs.
  bool stopped = false;
};

/// A recipe for changing a node over time. It is a plain value: run it on any number of nodes.
/// The ready-made ones are in actions.h.
class Action {
 public:
  /// One run of an action. It is called with the time since its start, which never goes back, and
  /// for the last time with exactly the action's duration.
  using Playback = std::function<void(Seconds elapsed)>;
  using Starter = std::function<Playback(Actor&)>;

  Action(Seconds duration, Starter starter)
      : duration_(duration), starter_(std::make_shared<const Starter>(std::move(starter))) {}

  Seconds duration() const { return duration_; }

  /// Starts a run from the node's present state. The action must outlive the playback.
  Playback start(Actor& actor) const { return (*starter_)(actor); }

  /// Plays a run up to `elapsed` and says whether that was its end.
  bool play(const Playback& playback, Seconds elapsed) const {
    // Sums of sixtieths fall a hair short of round times.
    constexpr Seconds kRounding = 0.0000005s;
    const bool over = elapsed + kRounding > duration_;
    playback(over ? duration_ : std::max(elapsed, Seconds::zero()));
    return over;
  }

 private:
  Seconds duration_;
  std::shared_ptr<const Starter> starter_;
};

}  // namespace engine

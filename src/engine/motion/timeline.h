#pragma once

#include <list>

#include "engine/motion/action.h"

namespace engine {

/// Every running action and timer, in the order they were started. Game code reaches it through
/// Node::run() and Node::schedule_once().
class Timeline {
 public:
  /// The member function by which a timer is known; null for a plain action.
  using Timer = void (Node::*)();

  /// The action takes its first step on the next frame of the node's scene.
  void start(Node& node, Action action, Timer timer);
  /// Stops that timer of the node or, for null, all its plain actions.
  void stop(const Node& node, Timer timer);
  /// Stops everything of a node that is about to be destroyed.
  void forget(const Node& node);
  bool runs_action(const Node& node) const;
  /// How many actions and timers the next frame has to go through.
  std::size_t size() const { return runs_.size(); }

  /// Gives one frame to everything that runs on `scene` or below it.
  void advance(const Node& scene, Seconds frame_time);

 private:
  struct Run {
    Actor actor;
    Action action;
    Timer timer;
    Action::Playback playback = nullptr;
    Seconds elapsed{};

    bool is_live_on(const Node& node) const { return !actor.stopped && &actor.node == &node; }
  };

  // A list, because playbacks refer to their actor while call-backs start further runs.
  std::list<Run> runs_;
};

}  // namespace engine

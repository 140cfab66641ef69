#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// The way to make a scene. It is called only when that scene comes to the top.
using SceneMaker = std::function<ScenePtr()>;

/// The stack of scenes. Only the top one is drawn, runs and takes input.
///
/// A change asked for in a frame, by a touch, a key, a timer or an action, happens at the start of
/// the next frame, never inside a call-back. A change carries the way to make its scene, not the
/// scene: the scene is made, and so set up, only when it comes to the top.
///
/// Once a change is asked for, the top scene is leaving, and the first change counts: until the
/// scene goes, the changes asked for there are ignored, and its ways out (see Node) take no press,
/// so that a change that would lose is never started. Ending the game is the one exception, and
/// beats any change. Other touches still reach the leaving scene: a finger may still start or drop
/// a tool, and is cancelled before the next scene is made.
class Stage {
 public:
  /// Makes the scene that `make` gives the only one, discarding any that were covered too. An
  /// empty maker, or one that gives no scene, changes nothing.
  void replace(SceneMaker make);
  /// Covers the top scene, which stands still until the scene that `make` gives is popped.
  void push(SceneMaker make);
  /// Returns to the covered scene, if there is one.
  void pop();
  /// Discards every scene, which ends the game.
  void end();
  /// Keeps the change just asked for from being carried out until release(), so that the top scene
  /// can first show what asked for it. The scene is leaving all the while. The end is never held.
  void hold();
  void release() { held_ = false; }

  /// Null before the first scene and after the end.
  Scene* top() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
  /// Whether a change has been asked for, and the top scene is leaving.
  bool is_changing() const { return pending_.has_value(); }
  /// Whether that change is carried out at the start of the next frame: it is not held.
  bool is_due() const { return pending_ && !held_; }

 private:
  friend class Engine;

  /// Every change keeps some scenes at the bottom of the stack and may put a new one on them.
  struct Change {
    std::size_t kept;
    SceneMaker make;

    bool ends() const { return kept == 0 && !make; }
  };

  void request(std::size_t kept, SceneMaker make);
  /// Makes the new scene, if any, while the old ones still stand, and then lets them go. Says
  /// whether a new scene came up.
  bool carry_out();

  std::vector<ScenePtr> scenes_;
  std::optional<Change> pending_;
  bool held_ = false;
};

}  // namespace engine

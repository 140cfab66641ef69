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
/// the next frame, never inside a call-back: every touch and key of the frame that asked for it
/// still reaches the scene that was on top. Of several asked for together, the first counts, but
/// ending the game beats them all. A change carries the way to make its scene, not the scene: the
/// scene is made, and so set up, only when it comes to the top, and a change that does not count
/// leaves no trace.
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

  /// Null before the first scene and after the end.
  Scene* top() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
  /// Whether a change waits for the next frame.
  bool is_changing() const { return pending_.has_value(); }

 private:
  friend class Engine;

  /// Every change keeps some scenes at the bottom of the stack and may put a new one on them.
  struct Change {
    std::size_t kept;
    SceneMaker make;
  };

  void request(std::size_t kept, SceneMaker make);
  /// Makes the new scene, if any, while the old ones still stand, and then lets them go.
  void carry_out(const Change& change);

  std::vector<ScenePtr> scenes_;
  std::optional<Change> pending_;
};

}  // namespace engine

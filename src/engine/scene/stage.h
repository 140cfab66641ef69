#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// The stack of scenes. Only the top one is drawn, runs and takes input.
///
/// A change asked for in a frame, by a touch, a key, a timer or an action, happens at the start of
/// the next frame, never inside a call-back: every touch and key of the frame that asked for it
/// still reaches the scene that was on top. Of several asked for together, the first counts.
class Stage {
 public:
  /// Makes `scene` the only one, discarding any that were covered too. Null changes nothing.
  void replace(ScenePtr scene);
  /// Covers the top scene, which stands still until `scene` is popped.
  void push(ScenePtr scene);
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
    ScenePtr added;
  };

  void request(std::size_t kept, ScenePtr added);
  void carry_out(Change change);

  std::vector<ScenePtr> scenes_;
  std::optional<Change> pending_;
};

}  // namespace engine

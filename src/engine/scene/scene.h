#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {

/// A node of the window's size. Its position is its lower-left corner, whatever its anchor.
class Layer : public Node {
 public:
  Layer();

 protected:
  /// Where a touch is in this layer's own space.
  Vec2 locate(const Touch& touch) const {
    return from_window(touch.location).value_or(touch.location);
  }

 private:
  Vec2 pivot() const final { return position() + anchor() * size(); }
};

/// The root of one screen's tree, and the keeper of its clock.
class Scene final : public Layer {
 public:
  Seconds clock() const override { return clock_; }
  bool is_leaving() const override { return leaving_; }
  /// Runs one frame of the scene's actions and timers.
  void advance(Seconds frame_time);

 private:
  friend class Stage;

  Seconds clock_{};
  bool leaving_ = false;
};

using ScenePtr = std::unique_ptr<Scene>;

/// A new scene whose only child is a new `Screen`.
template <std::derived_from<Layer> Screen>
ScenePtr make_scene() {
  auto scene = std::make_unique<Scene>();
  scene->adopt(std::make_unique<Screen>());
  return scene;
}

}  // namespace engine

/*
 * Sizes layers to the window and moves a scene through one frame.
 */
#include "engine/scene/scene.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer() { set_size(window().size()); }

void Scene::advance(Seconds frame_time) {
  // Goes first, so that actions and timers run below already see this frame's time.
  clock_ += frame_time;
  timeline().advance(*this, frame_time);
}

}  // namespace engine

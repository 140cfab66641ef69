/*
 * Holds at most one pending change to the stack of scenes: a request fills it and marks the top
 * scene as leaving, and carry_out() later takes it out and applies it.
 */
#include "engine/scene/stage.h"

#include <utility>

namespace engine {

void Stage::replace(SceneMaker make) {
  if (make) request(0, std::move(make));
}

void Stage::push(SceneMaker make) {
  if (make) request(scenes_.size(), std::move(make));
}

void Stage::pop() {
  if (scenes_.size() > 1) request(scenes_.size() - 1, nullptr);
}

void Stage::end() {
  pending_ = Change{0, nullptr};
  held_ = false;
  if (Scene* scene = top()) scene->leaving_ = true;
}

void Stage::hold() { held_ = pending_ && !pending_->ends(); }

void Stage::request(std::size_t kept, SceneMaker make) {
  if (pending_) return;
  pending_ = Change{kept, std::move(make)};
  if (Scene* scene = top()) scene->leaving_ = true;
}

bool Stage::carry_out() {
  // There must be a pending change, as the optional is dereferenced unchecked.
  const Change change = *std::exchange(pending_, std::nullopt);
  ScenePtr added = change.make ? change.make() : nullptr;
  // A scene that stays, on top or under the new one, is no longer leaving.
  for (const ScenePtr& scene : scenes_) scene->leaving_ = false;
  if (change.make && !added) return false;
  // Of three scenes a push keeps 3, a pop 2, and a replacement or the end 0.
  scenes_.resize(change.kept);
  if (!added) return false;
  scenes_.push_back(std::move(added));
  return true;
}

}  // namespace engine

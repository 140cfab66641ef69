#include "engine/scene/stage.h"

namespace engine {

void Stage::replace(ScenePtr scene) {
  if (scene) request(0, std::move(scene));
}

void Stage::push(ScenePtr scene) { request(scenes_.size(), std::move(scene)); }

void Stage::pop() {
  if (scenes_.size() > 1) request(scenes_.size() - 1, nullptr);
}

void Stage::end() { request(0, nullptr); }

void Stage::request(std::size_t kept, ScenePtr added) {
  if (!pending_) pending_ = Change{kept, std::move(added)};
}

void Stage::carry_out(Change change) {
  scenes_.resize(change.kept);
  if (change.added) scenes_.push_back(std::move(change.added));
}

}  // namespace engine

#include "engine/scene/stage.h"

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

void Stage::end() { pending_ = Change{0, nullptr}; }

void Stage::request(std::size_t kept, SceneMaker make) {
  if (!pending_) pending_ = Change{kept, std::move(make)};
}

void Stage::carry_out(const Change& change) {
  ScenePtr added = change.make ? change.make() : nullptr;
  if (change.make && !added) return;
  scenes_.resize(change.kept);
  if (added) scenes_.push_back(std::move(added));
}

}  // namespace engine

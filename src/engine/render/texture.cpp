/*
 * Tells each watcher of a picture once that it is broken, through callbacks held only weakly.
 */
#include "engine/render/texture.h"

#include <utility>

namespace engine {

void Texture::report_broken() const {
  broken_ = true;
  report_broken_();
  // Broken stays broken, so the watchers are done with.
  for (const auto& watcher : std::exchange(watchers_, {})) {
    // The lock keeps a callback alive while it runs, even if its owner lets go of it meanwhile.
    if (const auto lost = watcher.lock()) (*lost)();
  }
}

std::shared_ptr<const void> Texture::on_broken(std::function<void()> lost) const {
  std::erase_if(watchers_, [](const auto& watcher) { return watcher.expired(); });
  auto answer = std::make_shared<const std::function<void()>>(std::move(lost));
  watchers_.push_back(answer);
  return answer;
}

}  // namespace engine

#pragma once

#include <functional>

#include "app/stagecraft.h"
#include "engine/ui/button.h"

namespace quillobar {

/// Offers a rewarded video. While it is open, its backdrop keeps touches from the scene.
class UnlockPopup {
 public:
  /// Adds it to `layer`, closed. `on_watch` runs when the offer is taken.
  UnlockPopup(Node& layer, std::function<void()> on_watch);
  UnlockPopup(const UnlockPopup&) = delete;
  UnlockPopup& operator=(const UnlockPopup&) = delete;

  void open();

 private:
  enum class Answer { Watch, Close };

  Button* add_button(std::string_view image, Vec2 position, Answer answer);
  void OnButtonClickVideoAd(Answer answer);
  void close();
  void settle();

  std::function<void()> on_watch;
  Button* JQ_BG_BlackLock;
  Layer* unlock_layer;
  /// By the scene's clock.
  Seconds deaf_until{};
};

}  // namespace quillobar

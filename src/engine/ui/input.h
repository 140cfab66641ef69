#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Hands touches and keys to a scene's listeners, top-most first.
class Input {
 public:
  void touch(Node& scene, TouchPhase phase, const Touch& touch);
  static void key_released(Node& scene);
  /// Cancels every touch that is down, and ignores the rest of what those fingers do. A cancelled
  /// touch is reported where its finger was last seen.
  void forget_fingers();

 private:
  struct Finger {
    Touch last;
    std::vector<Node*> followers;
  };

  void begin(Node& scene, const Touch& touch);
  void follow(TouchPhase phase, const Touch& touch);

  std::map<int, Finger> fingers_;
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {

class Scene;

/// Lets a host watch what the game does. Everything is reported on the engine's thread.
class Observer {
 public:
  virtual ~Observer() = default;

  /// A scene came to the top: one just made, or one that was covered (`is_new` false).
  virtual void scene_shown(const Scene& /*scene*/, bool /*is_new*/) {}
  virtual void sound_started(const std::string& /*name*/, bool /*loop*/) {}
  virtual void music_started(const std::string& /*name*/) {}
  virtual void asset_missing(const std::string& /*name*/) {}
  virtual void game_ended() {}
};

}  // namespace engine

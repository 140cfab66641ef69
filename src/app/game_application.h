#pragma once

#include "engine/application.h"

namespace engine {
class Layer;
}

namespace quillobar {

/// The game's hooks into the life of its host.
class GameApplication final : public engine::Application {
 public:
  engine::ContextAttributes context_attributes() const override;
  void launch() override;
  void enter_background() override;
  void enter_foreground() override;

  /// The tick that every activity runs once a second: counts the second of play, keeps music going,
  /// and squeezes the activity's layer under the host's banner once that has a height.
  static void GetBannerHeight(engine::Layer& layer);
};

/// What every host calls first. It starts the game's state afresh and makes the application, which
/// lives until the process exits.
GameApplication& load_library();

}  // namespace quillobar

#pragma once

namespace engine {

/// The rendering context that a game asks its host for. Sizes are in bits.
struct ContextAttributes {
  int red, green, blue, alpha, depth, stencil, samples;
};

/// The game, as the engine and the hosts know it.
class Application {
 public:
  virtual ~Application() = default;

  /// Asked before there is an engine.
  virtual ContextAttributes context_attributes() const = 0;
  /// Called once there is a surface. It sets the window up and asks for the first scene.
  virtual void launch() = 0;
  virtual void enter_background() = 0;
  virtual void enter_foreground() = 0;
};

}  // namespace engine

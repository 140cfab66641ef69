#pragma once

#include <memory>

#include "engine/render/canvas.h"

namespace engine {

/// A box of the surface in pixels, counted from its lower left.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Draws frames with OpenGL ES 3.0. The host owns the context, and keeps it current whenever the
/// renderer is made, used or destroyed.
class Renderer {
 public:
  /// Throws std::runtime_error if the context cannot run the shaders.
  Renderer();
  ~Renderer();

  /// Stretches the frame over the viewport, and answers how many draw calls that took.
  int draw(const Frame& frame, const Viewport& viewport);
  /// Paints the whole surface black, for a host whose viewport does not fill it.
  static void clear_surface();
  /// Waits until all drawing is done.
  static void finish();
  /// What has been drawn there.
  static Image read_pixels(const Viewport& viewport);

 private:
  class Batcher;
  std::unique_ptr<Batcher> batcher_;
};

}  // namespace engine

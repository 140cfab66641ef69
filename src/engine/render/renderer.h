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

  friend bool operator==(const Viewport&, const Viewport&) = default;
};

/// What the surface holds when a frame is drawn on it.
enum class Surface {
  /// What this renderer drew on it last, as a buffer that swapping preserves.
  Kept,
  /// Anything. The renderer keeps the picture in a buffer of its own, and copies it all over.
  Unknown,
};

/// What a draw did.
struct Drawn {
  /// False when the frame looks just as the last one did. A kept surface was then left alone.
  bool changed = true;
  /// The pixels that may differ from the last frame's, in the surface.
  Viewport damage;
  int draw_calls = 0;
};

/// Draws frames with OpenGL ES 3.0, and only what changes: where the frame looks as the last one
/// did, the pixels that are there already stay. The host owns the context, and keeps it current
/// whenever the renderer is made, used or destroyed.
class Renderer {
 public:
  /// Throws std::runtime_error if the context cannot run the shaders.
  Renderer();
  ~Renderer();

  /// Stretches the frame over the viewport of the framebuffer that is bound.
  Drawn draw(const Frame& frame, const Viewport& viewport, Surface surface = Surface::Kept);
  /// The next draw is whole, as for a surface on which something else has drawn.
  void redraw_all();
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

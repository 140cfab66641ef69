#pragma once

#include <memory>
#include <vector>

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

/// What the surface holds when a frame is drawn on it, and how its host shows frames.
struct Surface {
  /// How many frames ago the buffer drawn on was drawn, as EGL_EXT_buffer_age counts: 1 where it
  /// holds the last frame, as a buffer that swapping preserves; 0 where it may hold anything. On a
  /// surface of any age but 1 the renderer keeps the picture in a buffer of its own, and copies
  /// that over whole.
  int age = 1;
  /// The host does not swap after a frame with nothing new (Drawn::changed): the surface then
  /// shows the last frame still, and is left alone, whatever it holds.
  bool skips_unchanged = false;

  bool is_kept() const { return age == 1; }
  friend bool operator==(const Surface&, const Surface&) = default;

  static const Surface Kept;
  static const Surface Unknown;
};
inline constexpr Surface Surface::Kept{.age = 1};
inline constexpr Surface Surface::Unknown{.age = 0};

/// What a draw did.
struct Drawn {
  /// False when the frame looks just as the last one did. A kept surface was then left alone.
  bool changed = true;
  /// The boxes of the surface whose pixels may differ from the last frame's: a few, apart.
  std::vector<Viewport> damage = {};
  int draw_calls = 0;
};

/// What a renderer has done since it was made, to be counted where timing would not repeat.
struct RenderCounts {
  long draw_calls = 0;
  /// Filled by the draw calls and clears: those that their quads cover within their scissors.
  long pixels = 0;
  /// Of the renderer's own buffer over the whole surface.
  long copies = 0;
  /// Backdrops drawn, and those dropped once they no longer held what lies under a change.
  long backdrops_taken = 0;
  long backdrops_dropped = 0;
};

/// Draws frames with OpenGL ES 3.0, and only what changes: where the frame looks as the last one
/// did, the pixels that are there already stay. The host makes the context, and keeps it current
/// whenever the renderer is made, used or destroyed; the context's state is the game's. Each use
/// first sets all that the drawing depends on, so that what anything else left in the state does
/// not show, and leaves the state as it drew: nothing else may count on finding it as it was.
class Renderer {
 public:
  /// Throws std::runtime_error if the context cannot run the shaders.
  Renderer();
  ~Renderer();

  /// Stretches the frame over the viewport of the framebuffer that is bound for drawing: of the
  /// default one, its colour buffer.
  Drawn draw(const Frame& frame, const Viewport& viewport, Surface surface = Surface::Kept);
  /// For a host that swaps after a frame that was not drawn: puts the last frame drawn back on the
  /// viewport of the framebuffer that is bound, if it was drawn on a surface that keeps nothing and
  /// the viewport is the same. A surface that keeps its pixels holds it still.
  void show_again(const Viewport& viewport);
  /// The next draw is whole, as for a surface on which something else has drawn.
  void redraw_all();
  /// Since the renderer was made.
  const RenderCounts& counts() const;
  /// Paints the whole surface black, for a host whose viewport does not fill it.
  static void clear_surface();
  /// Waits until all drawing is done.
  static void finish();
  /// What has been drawn there, on the framebuffer that is bound for reading.
  static Image read_pixels(const Viewport& viewport);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

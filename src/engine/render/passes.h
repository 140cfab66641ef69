#pragma once

#include <span>

#include "engine/render/batcher.h"
#include "engine/render/gl_objects.h"
#include "engine/render/pixel_grid.h"

namespace engine {

/// The ways to put a laid-out frame on the target: whole, only in the damaged boxes, over a
/// backdrop, or through the stencil over one. Each says how many draw calls it made, and counts
/// the pixels that it filled.
class Passes {
 public:
  /// Compiles what the driver compiles on first use, so that those stalls stay out of play.
  explicit Passes(RenderCounts& counts);

  /// For the frame to come: how it lies on the target, and the framebuffer of that target.
  void aim(const PixelGrid& grid, unsigned framebuffer);
  /// The frame's vertices: its batches', and then any copies of the backdrop.
  void upload(std::span<const Vertex> vertices) const { vertex_buffer_.upload(vertices); }

  /// Draws what of the frame lies in the areas, over what is there.
  int within(std::span<const Pixels> areas, std::span<const Batch> batches,
             const Occlusion& occlusion);
  /// Draws the whole frame, and copies its bottom, all but the `top` batches, into the backdrop on
  /// the way.
  int keeping_bottom(std::span<const Batch> batches, std::size_t top,
                     const BackdropPicture& backdrop);
  /// Copies the backdrop into each area, by the quads from `copies` on, one for each area, and
  /// draws what lies over it there.
  int over_backdrop(std::span<const Pixels> areas, std::span<const Batch> top,
                    const BackdropPicture& backdrop, int copies);
  /// Copies the backdrop into the boxes and draws what lies over it there, in one pass: the
  /// stencil keeps the rest of `around` as it is.
  int through_stencil(std::span<const Pixels> boxes, const Pixels& around,
                      std::span<const Batch> top, const BackdropPicture& backdrop, int copies);

 private:
  void warm_up();
  int draw_batches(std::span<const Batch> batches, std::span<const Pixels> boxes,
                   const Pixels& around);
  void prepare_context() const;
  void scissor(const Pixels& pixels) const;
  void apply(const State& state, const Pixels& part) const;

  RenderCounts* counts_;
  ShaderProgram program_;
  VertexBuffer vertex_buffer_;
  PixelGrid grid_;
  unsigned framebuffer_ = 0;
};

}  // namespace engine

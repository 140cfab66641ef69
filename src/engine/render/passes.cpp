/*
 * Puts batches of quads on the target by one of four routes, which share the context state set at
 * their start and the loop that draws batches from back to front. The grid and framebuffer have to
 * be set, and the vertices uploaded, before any route runs. Scissor boxes confine the drawing to
 * the areas asked for, and the scissor test is off again when a route returns.
 */
#include "engine/render/passes.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

// The counts are kept by pointer and have to outlive this object. The members are built by the
// time the body runs, so warming up can already draw with them.
Passes::Passes(RenderCounts& counts) : counts_(&counts) { warm_up(); }

void Passes::aim(const PixelGrid& grid, unsigned framebuffer) {
  grid_ = grid;
  framebuffer_ = framebuffer;
}

int Passes::within(std::span<const Pixels> areas, std::span<const Batch> batches,
                   const Occlusion& occlusion) {
  prepare_context();
  int draw_calls = 0;
  for (const Pixels& area : areas) {
    // Where opaque pictures cover the whole area, clearing would only fill pixels that are drawn
    // over anyway.
    if (!occlusion.hides(grid_.window_box(area))) {
      scissor(area);
      glClear(GL_COLOR_BUFFER_BIT);
      counts_->pixels += area.area();
    }
    draw_calls += draw_batches(batches, {&area, 1}, area);
  }
  glDisable(GL_SCISSOR_TEST);
  return draw_calls;
}

int Passes::keeping_bottom(std::span<const Batch> batches, std::size_t top,
                           const BackdropPicture& backdrop) {
  prepare_context();
  const Pixels all = grid_.whole();
  scissor(all);
  glClear(GL_COLOR_BUFFER_BIT);
  counts_->pixels += all.area();
  // Batches run from the front, so with 7 of them and a `top` of 2, numbers 6 to 2 are drawn, the
  // backdrop is copied, and then 1 and 0 follow. Copying any later would put the top into the
  // backdrop.
  int draw_calls = draw_batches(batches.subspan(top), {&all, 1}, all);
  glDisable(GL_SCISSOR_TEST);
  backdrop.copy_from(framebuffer_, grid_.target);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glEnable(GL_SCISSOR_TEST);
  draw_calls += draw_batches(batches.first(top), {&all, 1}, all);
  glDisable(GL_SCISSOR_TEST);
  return draw_calls;
}

int Passes::over_backdrop(std::span<const Pixels> areas, std::span<const Batch> top,
                          const BackdropPicture& backdrop, int copies) {
  prepare_context();
  int draw_calls = 0;
  for (const Pixels& area : areas) {
    // Without blending the copy replaces what was there, so no clear is needed. Each quad has 6
    // vertices: if `copies` is 600, the third area's quad starts at 612, which needs the areas in
    // the order their quads were added.
    apply({backdrop.texture(), Filter::Nearest, false, Rect::of(grid_.window)}, area);
    glDrawArrays(GL_TRIANGLES, copies, 6);
    copies += 6;
    counts_->pixels += area.area();
    draw_calls += 1 + draw_batches(top, {&area, 1}, area);
  }
  glDisable(GL_SCISSOR_TEST);
  return draw_calls;
}

int Passes::through_stencil(std::span<const Pixels> boxes, const Pixels& around,
                            std::span<const Batch> top, const BackdropPicture& backdrop,
                            int copies) {
  prepare_context();
  scissor(around);
  // What swapping left in the stencil is not known. Depth is never used, and clearing it too is
  // only writing.
  glStencilMask(0xFF);
  glDepthMask(GL_TRUE);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  // The copied quads mark their own pixels with 1 as they are drawn; the rest of `around` keeps
  // the 0 of the clear.
  glStencilFunc(GL_ALWAYS, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  apply({backdrop.texture(), Filter::Nearest, false, Rect::of(grid_.window)}, around);
  glDrawArrays(GL_TRIANGLES, copies, static_cast<GLsizei>(6 * boxes.size()));
  counts_->pixels += total_area(boxes);

  // From here on only marked pixels pass, and the marks stay as they are for all the batches.
  glStencilFunc(GL_EQUAL, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilMask(0);
  const int draw_calls = 1 + draw_batches(top, boxes, around);
  // The mask limits clears as well, so it is opened again.
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  return draw_calls;
}

/// Drivers compile a shader for each state when it is first used. Using them all once, on a
/// triangle without area, keeps those stalls out of play.
void Passes::warm_up() {
  reset_context_state();
  // No power of two, as almost no picture has, and not flat. Smaller ones are mipmapped apart.
  Image sample{5, 5, std::vector<std::uint8_t>(100, 255)};
  sample.bytes.front() = 0;
  Upload upload(sample);
  // Without its smaller levels the texture would be incomplete for a sampler that reads mipmaps.
  upload.need_mipmaps();
  const std::array<Vertex, 3> triangle{Vertex{0, 0, 1, 0, 0, {}}, Vertex{0, 0, 1, 0, 0, {}},
                                       Vertex{0, 0, 1, 0, 0, {}}};
  vertex_buffer_.upload(triangle);
  prepare_context();
  for (const Filter filter : {Filter::Nearest, Filter::Linear, Filter::Mipmapped}) {
    for (const bool blended : {false, true}) {
      apply({upload.name(), filter, blended, Rect::of(grid_.window)},
            grid_.pixels_of(Rect::of(grid_.window)));
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

/// Draws, from the back, what of those batches lies in the boxes, all of which lie in `around`.
int Passes::draw_batches(std::span<const Batch> batches, std::span<const Pixels> boxes,
                         const Pixels& around) {
  int draw_calls = 0;
  std::for_each(batches.rbegin(), batches.rend(), [&](const Batch& batch) {
    const Pixels part = grid_.pixels_around(batch.bounds)
                            .overlap(around)
                            .overlap(grid_.pixels_of(batch.state.clip));
    const auto reaches = [&part](const Pixels& box) { return part.overlap(box).has_area(); };
    // A single box is the same as `around`, which `part` is already cut to. With several, a batch
    // that lies wholly in the gaps between them is skipped.
    if (part.has_area() && (boxes.size() == 1 || std::ranges::any_of(boxes, reaches))) {
      apply(batch.state, part);
      glDrawArrays(GL_TRIANGLES, batch.first, batch.count());
      ++draw_calls;
      for (const Rect& quad : batch.quads) counts_->pixels += grid_.count_in(quad, part);
    }
  });
  return draw_calls;
}

void Passes::prepare_context() const {
  const Viewport& target = grid_.target;
  glViewport(target.x, target.y, target.width, target.height);
  program_.use();
  vertex_buffer_.bind();
  // Colours are premultiplied, so the source is added whole: 128 at alpha 128 over 200 gives 128 +
  // 200 * 127 / 255, about 228.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
  glEnable(GL_SCISSOR_TEST);
}

void Passes::scissor(const Pixels& pixels) const {
  const Viewport& target = grid_.target;
  // On a flipped target rows count from the other end: with a height of 100, pixels 10 to 30 start
  // at row 70.
  const int bottom = grid_.flipped ? target.height - pixels.top : pixels.bottom;
  glScissor(target.x + pixels.left, target.y + bottom, pixels.right - pixels.left,
            pixels.top - pixels.bottom);
}

void Passes::apply(const State& state, const Pixels& part) const {
  glBindTexture(GL_TEXTURE_2D, state.texture);
  // A bound sampler overrides the texture's own filter settings, so one texture can be drawn with
  // different filters.
  glBindSampler(0, program_.sampler(state.filter));
  (state.blended ? glEnable : glDisable)(GL_BLEND);
  scissor(part);
}

}  // namespace engine

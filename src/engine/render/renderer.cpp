#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/render/backdrop_choice.h"
#include "engine/render/batcher.h"
#include "engine/render/damage.h"
#include "engine/render/damage_boxes.h"
#include "engine/render/gl_objects.h"
#include "engine/render/passes.h"
#include "engine/render/pixel_grid.h"

namespace engine {

class Renderer::Impl {
 public:
  Drawn draw(const Frame& frame, const Viewport& viewport, Surface surface) {
    reset_context_state();
    batcher_.forget_gone_pictures();
    const GLuint bound = bind_surface();
    aim_at(viewport, surface);
    grid_.window = frame.window;

    target_framebuffer_ = own_buffer_ ? own_buffer_->name() : bound;
    Drawn drawn{.changed = false};
    if (Damage::Changes changes = damage_.since_last(frame); !changes.boxes.empty()) {
      drawn = draw_changes(frame, changes);
      glBindFramebuffer(GL_FRAMEBUFFER, bound);
    }
    counts_.draw_calls += drawn.draw_calls;
    counts_.backdrops_taken = choice_.taken();
    counts_.backdrops_dropped = choice_.dropped();
    // A host that swaps after every frame may be handed another buffer, holding anything.
    if (own_buffer_ && (drawn.changed || !surface.skips_unchanged)) {
      own_buffer_->copy_to(bound, viewport);
      ++counts_.copies;
    }
    return drawn;
  }

  void show_again(const Viewport& viewport) {
    if (!own_buffer_ || viewport != grid_.viewport) return;
    reset_context_state();
    const GLuint bound = bind_surface();
    own_buffer_->copy_to(bound, viewport);
    ++counts_.copies;
  }

  const RenderCounts& counts() const { return counts_; }

  void redraw_all() { damage_.forget(); }

 private:
  /// Where the pixels go: the viewport of the surface, or all of the renderer's own buffer.
  /// Anything new about it makes the next frame whole.
  void aim_at(const Viewport& viewport, Surface surface) {
    if (viewport != grid_.viewport || surface.is_kept() != kept_) {
      damage_.forget();
      stencil_known_for_.reset();
    }
    grid_.viewport = viewport;
    kept_ = surface.is_kept();
    if (kept_) {
      own_buffer_.reset();
    } else if (!own_buffer_ || !own_buffer_->fits(viewport)) {
      own_buffer_.emplace(viewport.width, viewport.height);
      damage_.forget();
    }
    grid_.target = own_buffer_ ? Viewport{0, 0, viewport.width, viewport.height} : viewport;
    grid_.flipped = own_buffer_ && own_buffer_->flipped();
  }

  /// The framebuffer that is bound for drawing, bound for reading too. Of the default one, the
  /// colour buffer is drawn on, and read for backdrops.
  static GLuint bind_surface() {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (bound == 0) {
      const GLenum back = GL_BACK;
      glDrawBuffers(1, &back);
      glReadBuffer(GL_BACK);
    }
    return static_cast<GLuint>(bound);
  }

  /// Whether the framebuffer drawn on has a stencil. Asking the driver costs, so it is asked once.
  bool has_stencil() {
    if (stencil_known_for_ != target_framebuffer_) {
      GLint bits = 0;
      if (!own_buffer_) glGetIntegerv(GL_STENCIL_BITS, &bits);
      has_stencil_ = own_buffer_ || bits > 0;
      stencil_known_for_ = target_framebuffer_;
    }
    return has_stencil_;
  }

  /// Draws the areas where the frame may differ from the last one, and says where they lie.
  ///
  /// The order of the steps hangs on what each takes from the one before. New pictures are
  /// uploaded before the frame is laid out, since what they hide is cut away from what lies under
  /// them. How many stamps at the bottom a backdrop keeps is settled before the layout, which
  /// seals the batches over them so that no stamp of the bottom joins one. The pieces of this
  /// layout are compared with the last one's before they replace them. Whether a backdrop is kept
  /// or taken needs what the layout found the top to hide of the bottom; how the areas are drawn
  /// needs the backdrop, and the copies of it go after every batch's vertices, which are uploaded
  /// once they are all there.
  Drawn draw_changes(const Frame& frame, Damage::Changes& changes) {
    batcher_.upload_new_pictures(frame, grid_);
    const std::size_t bottom = choice_.bottom_to_keep(changes);
    assert(bottom <= frame.stamps.size());
    if (!choice_.has_backdrop()) backdrop_.reset();
    const Occlusion occlusion = batcher_.lay_out(frame, bottom, grid_);
    batcher_.recut(changes.was, changes.boxes);
    damage_.remember(frame);
    batcher_.remember_pieces();

    std::vector<Pixels> boxes(changes.boxes.size());
    std::ranges::transform(changes.boxes, boxes.begin(),
                           [this](const Rect& box) { return grid_.pixels_around(box); });
    std::erase_if(boxes, [](const Pixels& box) { return !box.has_area(); });
    if (boxes.empty()) return {.changed = false};
    join_overlapping(boxes);

    // A new backdrop is taken from the whole frame as it is drawn, so that its pixels are just
    // those that the surface would hold; outside the boxes, they are what they were. Over a
    // backdrop, boxes that lie scattered are drawn through the stencil in one pass, rather than in
    // the few larger ones that hold them, each with draw calls of its own.
    const BackdropChoice::Verdict verdict =
        choice_.keep_or_take(changes, bottom, batcher_.hidden_under_top());
    const bool fresh = verdict == BackdropChoice::Verdict::Take;
    if (fresh) {
      backdrop_.emplace(grid_.target.width, grid_.target.height);
    } else if (verdict == BackdropChoice::Verdict::None) {
      backdrop_.reset();
    }
    assert(backdrop_.has_value() == choice_.has_backdrop());
    const std::vector<Pixels> gathered = gather(boxes, grid_.target.width, grid_.target.height);
    assert(gathered.size() <= kMostDamagedBoxes);
    const bool masked =
        backdrop_ && !fresh && 2 * total_area(boxes) < total_area(gathered) && has_stencil();
    const std::vector<Pixels>& areas = masked ? boxes : gathered;
    assert(std::ranges::all_of(areas,
                               [&](const Pixels& area) { return grid_.whole().contains(area); }));
    const Pixels around =
        std::accumulate(areas.begin() + 1, areas.end(), areas.front(),
                        [](const Pixels& all, const Pixels& area) { return all.joined(area); });
    std::vector<Viewport> damage;
    for (const Pixels& area : gathered) {
      damage.push_back({grid_.viewport.x + area.left, grid_.viewport.y + area.bottom,
                        area.right - area.left, area.top - area.bottom});
    }

    std::vector<Vertex>& vertices = batcher_.vertices();
    const auto copies = static_cast<int>(vertices.size());  // of the backdrop, one for each area
    if (backdrop_ && !fresh) backdrop_->add_copies(areas, vertices, grid_.flipped);
    passes_.aim(grid_, target_framebuffer_);
    passes_.upload(vertices);
    glBindFramebuffer(GL_FRAMEBUFFER, target_framebuffer_);
    const std::span top = batcher_.top();
    const int draw_calls =
        fresh       ? passes_.keeping_bottom(batcher_.batches(), top.size(), *backdrop_)
        : masked    ? passes_.through_stencil(areas, around, top, *backdrop_, copies)
        : backdrop_ ? passes_.over_backdrop(areas, top, *backdrop_, copies)
                    : passes_.within(areas, batcher_.batches(), occlusion);
    return {.changed = true, .damage = std::move(damage), .draw_calls = draw_calls};
  }

  RenderCounts counts_;
  Passes passes_{counts_};
  Batcher batcher_;
  Damage damage_;
  BackdropChoice choice_;
  /// Of the choice's backdrop, while it has one.
  std::optional<BackdropPicture> backdrop_;

  PixelGrid grid_;
  bool kept_ = true;  // the surface, or else the renderer's own buffer is drawn on
  std::optional<OwnBuffer> own_buffer_;
  GLuint target_framebuffer_ = 0;  // the surface's, or the renderer's own
  bool has_stencil_ = false;
  std::optional<GLuint> stencil_known_for_;  // the framebuffer that has_stencil_ is of
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

Drawn Renderer::draw(const Frame& frame, const Viewport& viewport, Surface surface) {
  return impl_->draw(frame, viewport, surface);
}

void Renderer::show_again(const Viewport& viewport) { impl_->show_again(viewport); }

void Renderer::redraw_all() { impl_->redraw_all(); }

const RenderCounts& Renderer::counts() const { return impl_->counts(); }

void Renderer::clear_surface() {
  reset_context_state();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::finish() { glFinish(); }

Image Renderer::read_pixels(const Viewport& viewport) {
  const auto row_bytes = static_cast<std::ptrdiff_t>(viewport.width) * 4;
  Image image{viewport.width, viewport.height,
              std::vector<std::uint8_t>(row_bytes * viewport.height)};
  reset_context_state();
  glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
               image.bytes.data());
  // OpenGL's rows run from the bottom.
  const auto row = [&](int index) { return image.bytes.begin() + index * row_bytes; };
  for (int y = 0; y < image.height / 2; ++y) {
    std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
  }
  return image;
}

}  // namespace engine

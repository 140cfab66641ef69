#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>

#include "engine/render/damage.h"
#include "engine/render/occlusion.h"
#include "engine/render/upload.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;  // x, y and w in clip space
layout(location = 1) in vec2 vertex_uv;
layout(location = 2) in vec4 vertex_tint;
out vec2 uv;
flat out vec4 tint;
void main() {
  gl_Position = vec4(position.xy, 0.0, position.z);
  uv = vertex_uv;
  tint = vertex_tint;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 colour;
void main() { colour = texture(picture, uv) * tint; })";

/// Below this scale plain filtering would skip pixels, and mipmaps take over.
constexpr float kMipmapScale = 0.6;
/// How many of a picture's pixels any filter visibly spreads its ink across.
constexpr float kSmear = 4;
/// How many pictures are decoded side by side: each may hold a few megabytes.
constexpr std::size_t kDecodersAtOnce = 4;
/// What changed is gathered in squares of so many pixels, into so many boxes at the most: each box
/// costs draw calls of its own.
constexpr int kDamageCell = 32;
constexpr std::size_t kMostDamagedBoxes = 6;
/// For so many frames drawn in a row the bottom of the frame must have stayed as it is, while what
/// lies over it changed, before it is drawn into a backdrop: drawing one costs a whole frame.
constexpr int kFramesBeforeBackdrop = 16;
/// A backdrop dropped before so many frames were drawn over it has not paid for itself, and the
/// next one waits twice as long for what lies over the bottom to stay, up to so many frames.
constexpr int kFramesThatPayForABackdrop = 120;
constexpr int kLongestWaitForABackdrop = 1024;

enum class Filter { Nearest, Linear, Mipmapped };

struct Vertex {
  float x, y, w;
  float u, v;
  std::array<std::uint8_t, 4> tint;  // premultiplied
};

/// What must be the same for stamps to share a draw call.
struct State {
  GLuint texture;
  Filter filter;
  bool blended;
  Rect clip;

  bool operator==(const State&) const = default;
};

struct Batch {
  State state;
  Rect bounds;                   // in the window
  std::vector<Rect> quads;       // the bounds of each, in the window, from front to back
  std::vector<Vertex> vertices;  // from front to back
  GLint first = 0;               // of them in the vertex buffer

  GLsizei count() const { return static_cast<GLsizei>(vertices.size()); }
};

/// A box of whole pixels, from the lower left of where the frame is drawn.
struct Pixels {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  bool has_area() const { return left < right && bottom < top; }
  int area() const { return has_area() ? (right - left) * (top - bottom) : 0; }
  Pixels overlap(const Pixels& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom),
            std::min(right, other.right), std::min(top, other.top)};
  }
  Pixels joined(const Pixels& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom),
            std::max(right, other.right), std::max(top, other.top)};
  }
};

long total_area(std::span<const Pixels> boxes) {
  return std::accumulate(boxes.begin(), boxes.end(), 0L,
                         [](long sum, const Pixels& box) { return sum + box.area(); });
}

/// Joins any two boxes that cover no fewer pixels apart than the box that holds both, such as where
/// a small thing was and where it is now: each box costs a quad of its own.
void join_overlapping(std::vector<Pixels>& boxes) {
  // Only boxes that overlap or touch can be joined so, and those that do across must also do along.
  for (bool joined = true; joined;) {
    joined = false;
    std::ranges::sort(boxes, {}, &Pixels::left);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left <= boxes[i].right;) {
        const Pixels both = boxes[i].joined(boxes[j]);
        if (both.area() > boxes[i].area() + boxes[j].area()) {
          ++j;
          continue;
        }
        boxes[i] = both;
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
}

/// A few boxes that hold all of these, and not much more.
std::vector<Pixels> gather(std::span<const Pixels> boxes, const Viewport& target) {
  const int columns = (target.width + kDamageCell - 1) / kDamageCell;
  const int rows = (target.height + kDamageCell - 1) / kDamageCell;
  std::vector<std::uint8_t> damaged(static_cast<std::size_t>(columns) * rows);
  for (const Pixels& box : boxes) {
    if (!box.has_area()) continue;
    for (int row = box.bottom / kDamageCell; row <= (box.top - 1) / kDamageCell; ++row) {
      for (int column = box.left / kDamageCell; column <= (box.right - 1) / kDamageCell; ++column) {
        damaged[row * columns + column] = 1;
      }
    }
  }

  // Runs of cells along each row, stacked on the run below when that is as wide.
  const Pixels whole{0, 0, target.width, target.height};
  std::vector<Pixels> gathered;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!damaged[row * columns + column]) continue;
      const int first = column;
      while (column < columns && damaged[row * columns + column]) ++column;
      const Pixels run = Pixels{first * kDamageCell, row * kDamageCell, column * kDamageCell,
                                (row + 1) * kDamageCell}
                             .overlap(whole);
      const auto below = std::ranges::find_if(gathered, [&](const Pixels& box) {
        return box.top == run.bottom && box.left == run.left && box.right == run.right;
      });
      if (below == gathered.end()) {
        gathered.push_back(run);
      } else {
        below->top = run.top;
      }
    }
  }

  // Too many: join the two that grow least by it, until few are left.
  while (gathered.size() > kMostDamagedBoxes) {
    std::size_t best_i = 0;
    std::size_t best_j = 1;
    int least = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < gathered.size(); ++i) {
      for (std::size_t j = i + 1; j < gathered.size(); ++j) {
        const int growth =
            gathered[i].joined(gathered[j]).area() - gathered[i].area() - gathered[j].area();
        if (growth < least) {
          least = growth;
          best_i = i;
          best_j = j;
        }
      }
    }
    gathered[best_i] = gathered[best_i].joined(gathered[best_j]);
    gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(best_j));
  }
  return gathered;
}

/// A picture of the whole frame that stays as it is, for a surface that cannot be trusted to.
class OwnBuffer {
 public:
  OwnBuffer(int width, int height) : width_(width), height_(height) {
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              stencil_);
  }
  OwnBuffer(const OwnBuffer&) = delete;
  OwnBuffer& operator=(const OwnBuffer&) = delete;
  ~OwnBuffer() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteRenderbuffers(1, &colour_);
  }

  bool fits(const Viewport& viewport) const {
    return viewport.width == width_ && viewport.height == height_;
  }
  GLuint name() const { return framebuffer_; }
  /// Copies it all into the viewport of that framebuffer, which is then bound.
  void copy_to(GLuint target, const Viewport& viewport) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width_, height_, viewport.x, viewport.y, viewport.x + width_,
                      viewport.y + height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
  }

 private:
  int width_;
  int height_;
  GLuint colour_ = 0;
  GLuint stencil_ = 0;  // and depth, which is not used
  GLuint framebuffer_ = 0;
};

/// The bottom of a frame, drawn into a picture of its own while it stays as it is and what lies
/// over it moves: where that changes, the backdrop is copied back and only what lies over it is
/// drawn again.
class Backdrop {
 public:
  /// Of a target of that size, the frame's first so many stamps, which those over them hid as
  /// `hidden` shows.
  Backdrop(int width, int height, std::size_t stamps, Occlusion hidden)
      : width_(width), height_(height), stamps_(stamps), hidden_(std::move(hidden)) {
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  }
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;
  ~Backdrop() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
  }

  /// Whether it still shows the bottom of a frame whose first `stamps` are as they were, and which
  /// the stamps over them hide as `hidden` shows.
  bool holds(std::size_t unchanged, const Occlusion& hidden) const {
    return unchanged >= stamps_ && hidden == hidden_;
  }
  std::size_t stamps() const { return stamps_; }
  GLuint picture() const { return colour_; }
  /// Takes it from that viewport of the framebuffer.
  void copy_from(GLuint framebuffer, const Viewport& viewport) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(viewport.x, viewport.y, viewport.x + width_, viewport.y + height_, 0, 0,
                      width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  /// A quad over each box, in clip space, that shows the backdrop there pixel for pixel.
  void add_copies(std::span<const Pixels> boxes, std::vector<Vertex>& vertices) const {
    for (const Pixels& box : boxes) {
      const std::array<std::array<int, 2>, 4> corners{{{box.left, box.bottom},
                                                       {box.right, box.bottom},
                                                       {box.right, box.top},
                                                       {box.left, box.top}}};
      for (const int index : {0, 1, 2, 0, 2, 3}) {
        const auto [x, y] = corners.at(index);
        const float u = static_cast<float>(x) / static_cast<float>(width_);
        const float v = static_cast<float>(y) / static_cast<float>(height_);
        vertices.push_back({2 * u - 1, 2 * v - 1, 1, u, v, {255, 255, 255, 255}});
      }
    }
  }

 private:
  int width_;
  int height_;
  std::size_t stamps_;
  Occlusion hidden_;
  GLuint colour_ = 0;
  GLuint framebuffer_ = 0;
};

GLuint link_program() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, kVertexShader},
                                     std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) throw std::runtime_error("the OpenGL ES 3.0 shaders do not compile");
  return program;
}

GLuint make_sampler(GLint minification, GLint magnification) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minification);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magnification);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

void describe_attribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
  const auto* pointer = reinterpret_cast<const void*>(offset);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), pointer);
}

/// The pictures' pixels, each decoded on a thread of its own.
std::vector<Image> decode_side_by_side(std::span<const Texture* const> textures) {
  std::vector<Image> images(textures.size());
  std::vector<std::jthread> decoders;
  for (std::size_t i = 0; i < textures.size(); ++i) {
    decoders.emplace_back([&images, &textures, i] { images[i] = textures[i]->decode(); });
  }
  decoders.clear();  // joins them
  return images;
}

}  // namespace

class Renderer::Batcher {
 public:
  Batcher() {
    glGenVertexArrays(1, &vertex_array_);
    glGenBuffers(1, &vertex_buffer_);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    describe_attribute(0, 3, GL_FLOAT, offsetof(Vertex, x));
    describe_attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describe_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    warm_up();
  }
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;
  ~Batcher() {
    glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteVertexArrays(1, &vertex_array_);
    glDeleteProgram(program_);
  }

  Drawn draw(const Frame& frame, const Viewport& viewport, Surface surface) {
    std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    aim_at(viewport, surface);
    window_ = frame.window;

    target_framebuffer_ = own_buffer_ ? own_buffer_->name() : static_cast<GLuint>(bound);
    Drawn drawn{.changed = false};
    if (Damage::Changes changes = damage_.since_last(frame); !changes.boxes.empty()) {
      drawn = draw_changes(frame, changes);
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    }
    counts_.draw_calls += drawn.draw_calls;
    // A host that swaps after every frame may be handed another buffer, holding anything.
    if (own_buffer_ && (drawn.changed || !surface.skips_unchanged)) {
      own_buffer_->copy_to(static_cast<GLuint>(bound), viewport);
      ++counts_.copies;
    }
    return drawn;
  }

  const RenderCounts& counts() const { return counts_; }

  void redraw_all() { damage_.forget(); }

 private:
  /// Where the pixels go: the viewport of the surface, or all of the renderer's own buffer.
  /// Anything new about it makes the next frame whole.
  void aim_at(const Viewport& viewport, Surface surface) {
    if (viewport != viewport_ || surface.is_kept() != kept_) {
      damage_.forget();
      stencil_known_for_.reset();
    }
    viewport_ = viewport;
    kept_ = surface.is_kept();
    if (kept_) {
      own_buffer_.reset();
    } else if (!own_buffer_ || !own_buffer_->fits(viewport)) {
      own_buffer_.emplace(viewport.width, viewport.height);
      damage_.forget();
    }
    target_ = own_buffer_ ? Viewport{0, 0, viewport.width, viewport.height} : viewport;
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
  Drawn draw_changes(const Frame& frame, Damage::Changes& changes) {
    upload_new_pictures(frame);
    const std::size_t bottom = bottom_to_keep(changes);
    const Occlusion occlusion = lay_out(frame, bottom);
    recut(changes.was, changes.boxes);
    damage_.remember(frame);
    last_pieces_ = std::move(pieces_);

    std::vector<Pixels> boxes(changes.boxes.size());
    std::ranges::transform(changes.boxes, boxes.begin(),
                           [this](const Rect& box) { return pixels_around(box); });
    std::erase_if(boxes, [](const Pixels& box) { return !box.has_area(); });
    if (boxes.empty()) return {.changed = false};
    join_overlapping(boxes);

    // A new backdrop is taken from the whole frame as it is drawn, so that its pixels are just
    // those that the surface would hold; outside the boxes, they are what they were. Over a
    // backdrop, boxes that lie scattered are drawn through the stencil in one pass, rather than in
    // the few larger ones that hold them, each with draw calls of its own.
    const bool fresh = keep_or_take_backdrop(changes, bottom);
    const std::vector<Pixels> gathered = gather(boxes, target_);
    const bool masked =
        backdrop_ && !fresh && 2 * total_area(boxes) < total_area(gathered) && has_stencil();
    const std::vector<Pixels>& areas = masked ? boxes : gathered;
    const Pixels around =
        std::accumulate(areas.begin() + 1, areas.end(), areas.front(),
                        [](const Pixels& all, const Pixels& area) { return all.joined(area); });
    std::vector<Viewport> damage;
    for (const Pixels& area : gathered) {
      damage.push_back({viewport_.x + area.left, viewport_.y + area.bottom, area.right - area.left,
                        area.top - area.bottom});
    }
    if (backdrop_ && !fresh) backdrop_->add_copies(areas, vertices_);
    upload_vertices();
    glBindFramebuffer(GL_FRAMEBUFFER, target_framebuffer_);
    const int draw_calls = fresh       ? draw_keeping_bottom()
                           : masked    ? draw_through_stencil(areas, around)
                           : backdrop_ ? draw_over_backdrop(areas)
                                       : draw_within(areas, occlusion);
    return {.changed = true, .damage = std::move(damage), .draw_calls = draw_calls};
  }

  /// Drops the backdrop if what lies over the bottom now hides another part of it, or makes a new
  /// one, and says so, once that has hidden the same of it for a while: else it would not last.
  /// The while grows after each backdrop that did not last, so that a screen where none would
  /// does not keep drawing them.
  bool keep_or_take_backdrop(const Damage::Changes& changes, std::size_t bottom) {
    if (changes.anew) {
      // A frame drawn whole tells nothing of what stays.
    } else if (bottom > 0 && hidden_before_ && hidden_before_->first == bottom &&
               hidden_before_->second == hidden_under_top_) {
      ++frames_hiding_alike_;
    } else {
      frames_hiding_alike_ = 0;
      hidden_before_.reset();
      if (bottom > 0) hidden_before_.emplace(bottom, hidden_under_top_);
    }
    if (backdrop_ && !backdrop_->holds(bottom, hidden_under_top_)) {
      drop_backdrop();
    } else if (!backdrop_ && bottom > 0 && frames_hiding_alike_ >= backdrop_wait_) {
      backdrop_.emplace(target_.width, target_.height, bottom, hidden_under_top_);
      ++counts_.backdrops_taken;
      frames_over_backdrop_ = 0;
      return true;
    }
    if (backdrop_) ++frames_over_backdrop_;
    return false;
  }

  /// How many of the frame's first stamps are drawn into a backdrop, or kept there: none unless
  /// they have stayed as they are for a while, and something over them has not. A backdrop that
  /// more of them would now fill is drawn again. A frame drawn whole because the last one is not
  /// known tells nothing of what stays.
  std::size_t bottom_to_keep(const Damage::Changes& changes) {
    std::size_t unchanged = 0;
    while (unchanged < changes.was.size() && changes.was[unchanged] == unchanged) ++unchanged;
    if (!changes.anew) {
      std::ranges::rotate(unchanged_lately_, unchanged_lately_.end() - 1);
      unchanged_lately_.front() = unchanged;
    }
    if (backdrop_ && unchanged < backdrop_->stamps()) drop_backdrop();
    // Another screen, whose first picture is another: what did not last on the last one tells
    // nothing of this one.
    if (unchanged == 0) backdrop_wait_ = kFramesBeforeBackdrop;
    const std::size_t steady = changes.anew ? 0 : std::ranges::min(unchanged_lately_);
    if (backdrop_ && steady > backdrop_->stamps()) drop_backdrop();
    return backdrop_ ? backdrop_->stamps() : steady;
  }

  void drop_backdrop() {
    backdrop_.reset();
    ++counts_.backdrops_dropped;
    backdrop_wait_ = frames_over_backdrop_ < kFramesThatPayForABackdrop
                         ? std::min(2 * backdrop_wait_, kLongestWaitForABackdrop)
                         : kFramesBeforeBackdrop;
  }

  /// Works out what of each stamp is seen, from the front, as vertices and batches. No batch holds
  /// stamps both of the first `bottom` and of those over them.
  Occlusion lay_out(const Frame& frame, std::size_t bottom) {
    vertices_.clear();
    batches_.clear();
    pieces_.assign(frame.stamps.size(), {});
    Occlusion occlusion(window_);
    sealed_batches_ = 0;
    for (std::size_t i = frame.stamps.size(); i-- > 0;) {
      if (i + 1 == bottom) {
        hidden_under_top_ = occlusion;
        sealed_batches_ = batches_.size();
      }
      add_behind(frame.stamps[i], occlusion, i);
    }
    top_batches_ = bottom > 0 ? sealed_batches_ : batches_.size();
    sealed_batches_ = 0;
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
      batch->first = static_cast<GLint>(vertices_.size());
      vertices_.insert(vertices_.end(), batch->vertices.rbegin(), batch->vertices.rend());
    }
    return occlusion;
  }

  /// Adds where a stamp that is as it was is cut into other pieces than before. Filtering gives the
  /// same pixel a slightly different shade in another piece, so those are drawn again too.
  void recut(const std::vector<std::optional<std::size_t>>& was, std::vector<Rect>& boxes) const {
    const auto add_missing = [&boxes](const std::vector<Rect>& pieces,
                                      const std::vector<Rect>& in) {
      for (const Rect& piece : pieces) {
        if (std::ranges::find(in, piece) == in.end()) boxes.push_back(piece);
      }
    };
    for (std::size_t i = 0; i < was.size(); ++i) {
      if (!was[i] || *was[i] >= last_pieces_.size()) continue;
      add_missing(pieces_[i], last_pieces_[*was[i]]);
      add_missing(last_pieces_[*was[i]], pieces_[i]);
    }
  }

  /// Draws what of the frame lies in the areas, over what is there.
  int draw_within(std::span<const Pixels> areas, const Occlusion& occlusion) {
    prepare_context();
    int draw_calls = 0;
    for (const Pixels& area : areas) {
      if (!occlusion.hides(window_box(area))) {
        scissor(area);
        glClear(GL_COLOR_BUFFER_BIT);
        counts_.pixels += area.area();
      }
      draw_calls += draw_batches(batches_, {&area, 1}, area);
    }
    glDisable(GL_SCISSOR_TEST);
    return draw_calls;
  }

  /// Draws, from the back, what of those batches lies in the boxes, all of which lie in `around`.
  int draw_batches(std::span<const Batch> batches, std::span<const Pixels> boxes,
                   const Pixels& around) {
    int draw_calls = 0;
    std::for_each(batches.rbegin(), batches.rend(), [&](const Batch& batch) {
      const Pixels part =
          pixels_around(batch.bounds).overlap(around).overlap(pixels_of(batch.state.clip));
      const auto reaches = [&part](const Pixels& box) { return part.overlap(box).has_area(); };
      if (part.has_area() && (boxes.size() == 1 || std::ranges::any_of(boxes, reaches))) {
        apply(batch.state, part);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count());
        ++draw_calls;
        for (const Rect& quad : batch.quads) counts_.pixels += pixels_of(quad).overlap(part).area();
      }
    });
    return draw_calls;
  }

  /// Draws the whole frame, and copies its bottom into the new backdrop on the way.
  int draw_keeping_bottom() {
    prepare_context();
    const Pixels all = whole();
    scissor(all);
    glClear(GL_COLOR_BUFFER_BIT);
    counts_.pixels += all.area();
    int draw_calls = draw_batches(std::span(batches_).subspan(top_batches_), {&all, 1}, all);
    glDisable(GL_SCISSOR_TEST);
    backdrop_->copy_from(target_framebuffer_, target_);
    glBindFramebuffer(GL_FRAMEBUFFER, target_framebuffer_);
    glEnable(GL_SCISSOR_TEST);
    draw_calls += draw_batches(std::span(batches_).first(top_batches_), {&all, 1}, all);
    glDisable(GL_SCISSOR_TEST);
    return draw_calls;
  }

  Pixels whole() const { return {0, 0, target_.width, target_.height}; }

  /// Copies the backdrop into each area, and draws what lies over it there.
  int draw_over_backdrop(std::span<const Pixels> areas) {
    prepare_context();
    const std::span top = std::span(batches_).first(top_batches_);
    auto copy = static_cast<GLint>(vertices_.size() - 6 * areas.size());
    int draw_calls = 0;
    for (const Pixels& area : areas) {
      apply({backdrop_->picture(), Filter::Nearest, false, Rect::of(window_)}, area);
      glDrawArrays(GL_TRIANGLES, copy, 6);
      copy += 6;
      counts_.pixels += area.area();
      draw_calls += 1 + draw_batches(top, {&area, 1}, area);
    }
    glDisable(GL_SCISSOR_TEST);
    return draw_calls;
  }

  /// Copies the backdrop into the boxes and draws what lies over it there, in one pass: the stencil
  /// keeps the rest of `around` as it is.
  int draw_through_stencil(std::span<const Pixels> boxes, const Pixels& around) {
    prepare_context();
    scissor(around);
    // What swapping left in the stencil is not known. Depth is never used, and clearing it too is
    // only writing.
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    apply({backdrop_->picture(), Filter::Nearest, false, Rect::of(window_)}, around);
    const auto copies = static_cast<GLsizei>(6 * boxes.size());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(vertices_.size()) - copies, copies);
    counts_.pixels += total_area(boxes);

    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0);
    const int draw_calls = 1 + draw_batches(std::span(batches_).first(top_batches_), boxes, around);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    return draw_calls;
  }

  /// The whole pixels that a box of the window touches, and one more all round, for the filters
  /// and for pictures moved onto the pixel grid. Only what lies in the frame.
  Pixels pixels_around(const Rect& box) const {
    const Vec2 scale = pixels_per_unit();
    const Pixels around{static_cast<int>(std::floor(box.left * scale.x)) - 1,
                        static_cast<int>(std::floor(box.bottom * scale.y)) - 1,
                        static_cast<int>(std::ceil(box.right * scale.x)) + 1,
                        static_cast<int>(std::ceil(box.top * scale.y)) + 1};
    return around.overlap({0, 0, target_.width, target_.height});
  }

  /// The pixels that a clip lets through: those whose centres lie in it, as OpenGL rounds.
  Pixels pixels_of(const Rect& clip) const {
    const Rect box = Transform::scaling(pixels_per_unit()).apply(clip);
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return {whole(box.left), whole(box.bottom), whole(box.right), whole(box.top)};
  }

  Rect window_box(const Pixels& pixels) const {
    const Vec2 scale = pixels_per_unit();
    return {static_cast<float>(pixels.left) / scale.x, static_cast<float>(pixels.bottom) / scale.y,
            static_cast<float>(pixels.right) / scale.x, static_cast<float>(pixels.top) / scale.y};
  }

  /// A scene's first frame brings many new pictures, and would wait for each in turn: those that
  /// it may show are decoded side by side. What the pictures known so far hide is left alone.
  void upload_new_pictures(const Frame& frame) {
    if (std::ranges::all_of(frame.stamps,
                            [this](const Stamp& stamp) { return is_uploaded(*stamp.texture); })) {
      return;
    }
    std::vector<const Texture*> fresh;
    Occlusion first_look(window_);
    std::for_each(frame.stamps.rbegin(), frame.stamps.rend(),
                  [&](const Stamp& stamp) { add_behind(stamp, first_look, {}, &fresh); });
    // The largest first, so that the small ones are not kept waiting behind one.
    std::ranges::stable_sort(fresh, std::greater{}, [](const Texture* texture) {
      return texture->size().x * texture->size().y;
    });
    for (std::size_t start = 0; start < fresh.size(); start += kDecodersAtOnce) {
      const auto some =
          std::span(fresh).subspan(start, std::min(kDecodersAtOnce, fresh.size() - start));
      std::vector<Image> images = decode_side_by_side(some);
      for (std::size_t i = 0; i < some.size(); ++i) upload(*some[i], std::move(images[i]));
    }
  }

  bool is_uploaded(const Texture& texture) const {
    return uploads_.contains(texture.weak_from_this());
  }

  Upload& upload(const Texture& texture, Image image) {
    if (image.bytes.empty()) texture.report_broken();
    return uploads_.try_emplace(texture.weak_from_this(), image).first->second;
  }

  Upload& upload_of(const Texture& texture) {
    if (const auto known = uploads_.find(texture.weak_from_this()); known != uploads_.end()) {
      return known->second;
    }
    return upload(texture, texture.decode());
  }

  Vec2 pixels_per_unit() const {
    return {static_cast<float>(viewport_.width) / window_.x,
            static_cast<float>(viewport_.height) / window_.y};
  }

  /// Drivers compile a shader for each state when it is first used. Using them all once, on a
  /// triangle without area, keeps those stalls out of play.
  void warm_up() {
    // No power of two, as almost no picture has, and not flat. Smaller ones are mipmapped apart.
    Image sample{5, 5, std::vector<std::uint8_t>(100, 255)};
    sample.bytes.front() = 0;
    Upload upload(sample);
    upload.need_mipmaps();
    vertices_.assign(3, Vertex{0, 0, 1, 0, 0, {}});
    upload_vertices();
    prepare_context();
    for (const Filter filter : {Filter::Nearest, Filter::Linear, Filter::Mipmapped}) {
      for (const bool blended : {false, true}) {
        apply({upload.name(), filter, blended, Rect::of(window_)}, pixels_of(Rect::of(window_)));
        glDrawArrays(GL_TRIANGLES, 0, 3);
      }
    }
    glDisable(GL_SCISSOR_TEST);
  }

  /// A picture shown pixel for pixel is moved onto the pixel grid, where it is sharpest and needs
  /// no filtering at all.
  Filter choose_filter(Stamp& stamp) const {
    const Transform to_pixels = Transform::scaling(pixels_per_unit()) * stamp.to_window;
    if (to_pixels.is_translation()) {
      const Vec2 corner = to_pixels.apply(Vec2{});
      const Vec2 nudge = Vec2{std::round(corner.x), std::round(corner.y)} - corner;
      stamp.to_window = stamp.to_window * Transform::translation(nudge);
      return Filter::Nearest;
    }
    return to_pixels.least_scale() < kMipmapScale ? Filter::Mipmapped : Filter::Linear;
  }

  /// Adds what can be seen of a stamp that lies behind all those added so far. Given `fresh`, a
  /// stamp of a picture not uploaded yet is only noted there, and hides nothing.
  void add_behind(Stamp stamp, Occlusion& occlusion, std::optional<std::size_t> index,
                  std::vector<const Texture*>* fresh = nullptr) {
    Filter filter = choose_filter(stamp);
    if (occlusion.hides(stamp.to_window.apply(stamp.part))) return;
    if (fresh && !is_uploaded(*stamp.texture)) {
      if (std::ranges::find(*fresh, stamp.texture) == fresh->end()) fresh->push_back(stamp.texture);
      return;
    }

    Upload& upload = upload_of(*stamp.texture);
    if (stamp.texture->is_broken()) return;
    const Coverage& coverage = upload.coverage();
    if (upload.is_flat()) filter = Filter::Nearest;
    if (filter == Filter::Mipmapped) upload.need_mipmaps();
    const State state{upload.name(), filter, stamp.tint.opacity < 255 || !coverage.is_opaque(),
                      stamp.clip};

    const auto to_picture = stamp.to_window.inverse();
    if (to_picture && stamp.to_window.is_axis_aligned() && filter != Filter::Mipmapped) {
      for (const Rect& box : occlusion.cut(stamp, coverage, filter == Filter::Linear ? 1 : 0)) {
        add_quad(state, stamp, box, Transform(), *to_picture);
        // Pictures shown pixel for pixel look the same, however they are cut.
        if (index && filter == Filter::Linear) pieces_[*index].push_back(box);
      }
    } else {
      const Rect inked = coverage.bounds().grown(kSmear).overlap(stamp.part);
      if (inked.has_area()) add_quad(state, stamp, inked, stamp.to_window, Transform());
    }
  }

  /// The two transforms take `box` to the window and to the picture.
  void add_quad(const State& state, const Stamp& stamp, const Rect& box, const Transform& to_window,
                const Transform& to_picture) {
    const Rect bounds = to_window.apply(box);
    Batch& batch = batch_for(state, bounds);
    batch.bounds = batch.bounds.joined(bounds);
    batch.quads.push_back(bounds);

    const auto faded = [&](int channel) {
      return static_cast<std::uint8_t>(channel * stamp.tint.opacity / 255);
    };
    const auto [red, green, blue] = stamp.tint.colour;
    const std::array tint{faded(red), faded(green), faded(blue), faded(255)};
    const Size size = stamp.texture->size();
    const auto corners = box.corners();
    for (const int index : {0, 1, 2, 0, 2, 3}) {
      const auto [x, y, w] = to_window.project(corners[index]);
      const Vec2 pixel = to_picture.apply(corners[index]);
      batch.vertices.push_back({2 * x / window_.x - w, 2 * y / window_.y - w, w, pixel.x / size.x,
                                1 - pixel.y / size.y, tint});
    }
  }

  /// The batch for a quad behind all those so far: the last one, or one further to the front of the
  /// same state, for a quad that touches none of the pixels of those in between. Either way, every
  /// pixel sees its quads drawn in the same order, and a picture shown in several places apart
  /// costs one draw call.
  Batch& batch_for(const State& state, const Rect& bounds) {
    const Pixels reach = pixels_around(bounds);
    for (auto batch = batches_.rbegin(); batch != batches_.rend() - sealed_batches_; ++batch) {
      if (batch->state == state) return *batch;
      if (pixels_around(batch->bounds).overlap(reach).has_area()) break;
    }
    return batches_.emplace_back(Batch{state, bounds, {}, {}});
  }

  void upload_vertices() const {
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
  }

  void prepare_context() {
    glViewport(target_.x, target_.y, target_.width, target_.height);
    glUseProgram(program_);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
  }

  void scissor(const Pixels& pixels) const {
    glScissor(target_.x + pixels.left, target_.y + pixels.bottom, pixels.right - pixels.left,
              pixels.top - pixels.bottom);
  }

  void apply(const State& state, const Pixels& part) const {
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glBindSampler(0, samplers_.at(static_cast<std::size_t>(state.filter)));
    (state.blended ? glEnable : glDisable)(GL_BLEND);
    scissor(part);
  }

  GLuint program_ = link_program();
  std::array<GLuint, 3> samplers_{make_sampler(GL_NEAREST, GL_NEAREST),  // by Filter
                                  make_sampler(GL_LINEAR, GL_LINEAR),
                                  make_sampler(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR)};
  GLuint vertex_array_ = 0;
  GLuint vertex_buffer_ = 0;
  std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>> uploads_;

  Size window_{1, 1};
  Viewport viewport_{0, 0, 1, 1};
  bool kept_ = true;  // the surface, or else the renderer's own buffer is drawn on
  Viewport target_{0, 0, 1, 1};
  std::optional<OwnBuffer> own_buffer_;
  GLuint target_framebuffer_ = 0;  // the surface's, or the renderer's own
  bool has_stencil_ = false;
  std::optional<GLuint> stencil_known_for_;  // the framebuffer that has_stencil_ is of
  std::optional<Backdrop> backdrop_;
  /// Of the last few frames drawn, how many stamps at the bottom were as in the frame before.
  std::array<std::size_t, kFramesBeforeBackdrop> unchanged_lately_{};
  /// Of the frame laid out: what the stamps over its bottom hide of it, the batches that no stamp
  /// behind them may join, and those that lie over the bottom.
  Occlusion hidden_under_top_{{1, 1}};
  /// How many stamps lay at the bottom, and what those over them hid, in so many frames in a row.
  std::optional<std::pair<std::size_t, Occlusion>> hidden_before_;
  int frames_hiding_alike_ = 0;
  /// How many such frames the next backdrop waits for, and how many were drawn over this one.
  int backdrop_wait_ = kFramesBeforeBackdrop;
  int frames_over_backdrop_ = 0;
  std::size_t sealed_batches_ = 0;
  std::size_t top_batches_ = 0;
  Damage damage_;
  /// Of each stamp that is filtered, the boxes that it is drawn in: of this frame and the last.
  std::vector<std::vector<Rect>> pieces_;
  std::vector<std::vector<Rect>> last_pieces_;
  std::vector<Batch> batches_;  // from front to back
  RenderCounts counts_;
  std::vector<Vertex> vertices_;  // of all batches, from the back, as they are drawn
};

Renderer::Renderer() : batcher_(std::make_unique<Batcher>()) {}

Renderer::~Renderer() = default;

Drawn Renderer::draw(const Frame& frame, const Viewport& viewport, Surface surface) {
  return batcher_->draw(frame, viewport, surface);
}

void Renderer::redraw_all() { batcher_->redraw_all(); }

const RenderCounts& Renderer::counts() const { return batcher_->counts(); }

void Renderer::clear_surface() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::finish() { glFinish(); }

Image Renderer::read_pixels(const Viewport& viewport) {
  const auto row_bytes = static_cast<std::ptrdiff_t>(viewport.width) * 4;
  Image image{viewport.width, viewport.height,
              std::vector<std::uint8_t>(row_bytes * viewport.height)};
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

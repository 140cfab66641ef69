#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/render/coverage.h"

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

struct Vertex {
  float x, y, w;
  float u, v;
  std::array<std::uint8_t, 4> tint;  // premultiplied
};

/// What must be the same for stamps to share a draw call.
struct State {
  GLuint texture;
  bool mipmapped;
  bool blended;
  Rect clip;

  bool operator==(const State&) const = default;
};

struct Batch {
  State state;
  GLint first;
  GLsizei count;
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

GLuint make_sampler(GLint minification) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minification);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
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

/// A texture's copy on the graphics card.
class Upload {
 public:
  explicit Upload(const Image& image) : coverage_(image) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.bytes.data());
  }
  Upload(const Upload&) = delete;
  Upload& operator=(const Upload&) = delete;
  ~Upload() { glDeleteTextures(1, &name_); }

  GLuint name() const { return name_; }
  const Coverage& coverage() const { return coverage_; }

  void need_mipmaps() {
    if (std::exchange(has_mipmaps_, true) || coverage_.strips.empty()) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glGenerateMipmap(GL_TEXTURE_2D);
  }

 private:
  GLuint name_ = 0;
  Coverage coverage_;
  bool has_mipmaps_ = false;
};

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
  }
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;
  ~Batcher() {
    glDeleteSamplers(1, &plain_sampler_);
    glDeleteSamplers(1, &mipmap_sampler_);
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteVertexArrays(1, &vertex_array_);
    glDeleteProgram(program_);
  }

  int draw(const Frame& frame, const Viewport& viewport) {
    std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });
    window_ = frame.window;
    viewport_ = viewport;
    vertices_.clear();
    batches_.clear();

    // Nothing under the last opaque picture that fills the window can be seen.
    const auto backdrop = std::find_if(frame.stamps.rbegin(), frame.stamps.rend(),
                                       [this](const Stamp& stamp) { return fills_window(stamp); });
    const bool has_backdrop = backdrop != frame.stamps.rend();
    std::for_each(has_backdrop ? std::prev(backdrop.base()) : frame.stamps.begin(),
                  frame.stamps.end(), [this](const Stamp& stamp) { add(stamp); });

    prepare_context();
    if (!has_backdrop) glClear(GL_COLOR_BUFFER_BIT);
    for (const Batch& batch : batches_) submit(batch);
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(batches_.size());
  }

 private:
  Upload& upload_of(const Texture& texture) {
    const auto key = texture.weak_from_this();
    if (const auto known = uploads_.find(key); known != uploads_.end()) return known->second;
    return uploads_.try_emplace(key, texture.decode()).first->second;
  }

  bool is_opaque(const Stamp& stamp) {
    return stamp.tint.opacity == 255 && upload_of(*stamp.texture).coverage().opaque;
  }

  bool fills_window(const Stamp& stamp) {
    return stamp.to_window.is_axis_aligned() &&
           stamp.to_window.apply(stamp.part).overlap(stamp.clip).contains(Rect::of(window_)) &&
           is_opaque(stamp);
  }

  Vec2 pixels_per_unit() const {
    return {static_cast<float>(viewport_.width) / window_.x,
            static_cast<float>(viewport_.height) / window_.y};
  }

  void add(const Stamp& stamp) {
    Upload& upload = upload_of(*stamp.texture);
    const float scale = (Transform::scaling(pixels_per_unit()) * stamp.to_window).least_scale();
    const State state{upload.name(), scale < kMipmapScale, !is_opaque(stamp), stamp.clip};
    if (state.mipmapped) upload.need_mipmaps();
    if (batches_.empty() || batches_.back().state != state) {
      batches_.push_back({state, static_cast<GLint>(vertices_.size()), 0});
    }

    // Slanted strips could leave hairline cracks, and mipmaps spread ink beyond them.
    const Coverage& coverage = upload.coverage();
    if (stamp.to_window.is_axis_aligned() && !state.mipmapped) {
      for (const Rect& strip : coverage.strips) add_quad(stamp, strip.overlap(stamp.part));
    } else {
      add_quad(stamp, coverage.bounds.overlap(stamp.part));
    }
  }

  void add_quad(const Stamp& stamp, const Rect& part) {
    if (!part.has_area()) return;
    const auto faded = [&](int channel) {
      return static_cast<std::uint8_t>(channel * stamp.tint.opacity / 255);
    };
    const auto [red, green, blue] = stamp.tint.colour;
    const Size size = stamp.texture->size();
    const auto corners = part.corners();
    for (const int index : {0, 1, 2, 0, 2, 3}) {
      const Vec2 corner = corners[index];
      const auto [x, y, w] = stamp.to_window.project(corner);
      vertices_.push_back({2 * x / window_.x - w,
                           2 * y / window_.y - w,
                           w,
                           corner.x / size.x,
                           1 - corner.y / size.y,
                           {faded(red), faded(green), faded(blue), faded(255)}});
      ++batches_.back().count;
    }
  }

  void prepare_context() {
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glUseProgram(program_);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    scissor(Rect::of(window_));
  }

  void scissor(const Rect& clip) const {
    const Rect box = Transform::scaling(pixels_per_unit()).apply(clip);
    const auto whole = [](float pixels) { return static_cast<GLint>(std::lround(pixels)); };
    glScissor(viewport_.x + whole(box.left), viewport_.y + whole(box.bottom),
              whole(box.right) - whole(box.left), whole(box.top) - whole(box.bottom));
  }

  void submit(const Batch& batch) const {
    glBindTexture(GL_TEXTURE_2D, batch.state.texture);
    glBindSampler(0, batch.state.mipmapped ? mipmap_sampler_ : plain_sampler_);
    (batch.state.blended ? glEnable : glDisable)(GL_BLEND);
    scissor(batch.state.clip);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }

  GLuint program_ = link_program();
  GLuint plain_sampler_ = make_sampler(GL_LINEAR);
  GLuint mipmap_sampler_ = make_sampler(GL_LINEAR_MIPMAP_LINEAR);
  GLuint vertex_array_ = 0;
  GLuint vertex_buffer_ = 0;
  std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>> uploads_;

  Size window_;
  Viewport viewport_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

Renderer::Renderer() : batcher_(std::make_unique<Batcher>()) {}

Renderer::~Renderer() = default;

int Renderer::draw(const Frame& frame, const Viewport& viewport) {
  return batcher_->draw(frame, viewport);
}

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

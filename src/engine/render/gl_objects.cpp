/*
 * Wraps the OpenGL ES 3.0 objects that quads are drawn with: the shader program and its samplers,
 * the vertex buffer, an off-screen buffer to draw into, and a picture that keeps a copy of what
 * was drawn. Each class makes its objects in the constructor and deletes them in the destructor,
 * so the context has to be current at both times. Several methods leave their object bound, and
 * callers have to count on that.
 */
#include "engine/render/gl_objects.h"

#include <GLES3/gl3.h>
// After the types it uses.
#include <GLES2/gl2ext.h>

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// The third number of a position becomes w, so the GPU divides x and y by it and interpolates uv
// in perspective. The tint is flat, taken from a single vertex of each triangle, so all three
// should carry the same one.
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

// A shader that fails to compile keeps the program from linking, so the one check of the link
// status catches both kinds of failure.
GLuint link_program() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, kVertexShader},
                                     std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) throw std::runtime_error("the OpenGL ES 3.0 shaders do not compile");
  return program;
}

// A bound sampler overrides the filtering and wrapping of the texture itself, so the same picture
// can be drawn with different filters. Clamping keeps filtered edges from taking in colour from
// the opposite side.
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
  // Integer types are normalized, so a tint byte of 255 reaches the shader as 1.0. The call also
  // records the buffer bound to GL_ARRAY_BUFFER, which therefore has to be bound before.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), pointer);
}

}  // namespace

bool has_gl_extension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* extension =
        reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    // Whole names are compared, so a name that merely begins like another does not match.
    if (extension && name == extension) return true;
  }
  return false;
}

// Each value set here is the one a new context starts with. Blend factors, the viewport, and the
// bound program, textures and framebuffers are left as they are.
void reset_context_state() {
  for (const GLenum capability : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE,
                                  GL_BLEND, GL_POLYGON_OFFSET_FILL, GL_SAMPLE_ALPHA_TO_COVERAGE,
                                  GL_SAMPLE_COVERAGE, GL_RASTERIZER_DISCARD}) {
    glDisable(capability);
  }
  glActiveTexture(GL_TEXTURE0);
  glBlendEquation(GL_FUNC_ADD);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glHint(GL_GENERATE_MIPMAP_HINT, GL_DONT_CARE);
  // A buffer bound there would take the place of memory in uploads and reads.
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  for (const GLenum layout :
       {GL_UNPACK_ROW_LENGTH, GL_UNPACK_IMAGE_HEIGHT, GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS,
        GL_UNPACK_SKIP_IMAGES, GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS}) {
    glPixelStorei(layout, 0);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

// The samplers are in the order nearest, linear, mipmapped. The last needs a texture with a
// complete set of mipmaps, or it samples black; magnification has no use for mipmaps, so it stays
// linear there.
ShaderProgram::ShaderProgram()
    : program_(link_program()),
      samplers_{make_sampler(GL_NEAREST, GL_NEAREST), make_sampler(GL_LINEAR, GL_LINEAR),
                make_sampler(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR)} {}

ShaderProgram::~ShaderProgram() {
  glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
  glDeleteProgram(program_);
}

void ShaderProgram::use() const { glUseProgram(program_); }

VertexBuffer::VertexBuffer() {
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The locations match those in the vertex shader. Three floats are read from x on, so x, y and w
  // have to lie side by side in Vertex.
  describe_attribute(0, 3, GL_FLOAT, offsetof(Vertex, x));
  describe_attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
  describe_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

VertexBuffer::~VertexBuffer() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
}

// Replaces all of the buffer's content, so everything that is to be drawn from it has to be in one
// call.
void VertexBuffer::upload(std::span<const Vertex> vertices) const {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
}

void VertexBuffer::bind() const {
  glBindVertexArray(vertex_array_);
  // The vertex array does not keep the GL_ARRAY_BUFFER binding, so it is set separately.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

// Colour goes into a BGRA texture where the extension allows it, and into an RGBA renderbuffer
// otherwise. Only the first kind holds its rows upside down, which copy_to() undoes. The new
// framebuffer stays bound, with undefined content until it is cleared or drawn.
OwnBuffer::OwnBuffer(int width, int height)
    : width_(width), height_(height), flipped_(has_gl_extension("GL_EXT_texture_format_BGRA8888")) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (flipped_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  } else {
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  }
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

OwnBuffer::~OwnBuffer() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteTextures(1, &texture_);
}

// Swapping the bottom and top of the destination mirrors the copy: with a height of 600 at y = 0,
// they are 600 and 0, so the first row lands at the top. The sizes are equal, so nearest filtering
// copies pixels exactly. A scissor test left on would cut the copy.
void OwnBuffer::copy_to(unsigned target, const Viewport& viewport) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  const int bottom = flipped_ ? viewport.y + height_ : viewport.y;
  const int top = flipped_ ? viewport.y : viewport.y + height_;
  glBlitFramebuffer(0, 0, width_, height_, viewport.x, bottom, viewport.x + width_, top,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Binds the target for reading as well as drawing, so nothing after this reads from the own
  // buffer by accident.
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

BackdropPicture::BackdropPicture(int width, int height) : width_(width), height_(height) {
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  // Storage made this way is fixed in size and format, so another size takes another object.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
}

BackdropPicture::~BackdropPicture() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colour_);
}

// Leaves this picture's framebuffer bound for drawing and the source for reading, so the caller
// has to bind its target again before it draws.
void BackdropPicture::copy_from(unsigned framebuffer, const Viewport& viewport) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(viewport.x, viewport.y, viewport.x + width_, viewport.y + height_, 0, 0, width_,
                    height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Adds six vertices a box, which draw that part of the picture at its own place in a target of the
// same proportions. A box without area adds triangles that cover nothing.
void BackdropPicture::add_copies(std::span<const Pixels> boxes, std::vector<Vertex>& vertices,
                                 bool flipped) const {
  for (const Pixels& box : boxes) {
    const std::array<std::array<int, 2>, 4> corners{{{box.left, box.bottom},
                                                     {box.right, box.bottom},
                                                     {box.right, box.top},
                                                     {box.left, box.top}}};
    for (const int index : {0, 1, 2, 0, 2, 3}) {
      const auto [x, y] = corners.at(index);
      const float u = static_cast<float>(x) / static_cast<float>(width_);
      const float v = static_cast<float>(y) / static_cast<float>(height_);
      if (flipped) {
        // Position and sample are both mirrored, so the box is measured from the other edge but
        // its pixels keep their place: v = 0.25 lands at 0.5 in clip space, three quarters up, and
        // samples at 0.75.
        vertices.push_back({2 * u - 1, 1 - 2 * v, 1, u, 1 - v, {255, 255, 255, 255}});
      } else {
        // Clip space runs from -1 to 1: in a picture 200 wide, x = 50 gives u = 0.25 and a
        // position of -0.5.
        vertices.push_back({2 * u - 1, 2 * v - 1, 1, u, v, {255, 255, 255, 255}});
      }
    }
  }
}

}  // namespace engine

/*
 * Times one blended, textured quad over a cleared offscreen framebuffer, as a yardstick of drawing
 * cost. The constructors build the framebuffer, shader program and picture once, and each
 * measurement reuses them. A measurement goes through the target's draw_into, which swaps the
 * framebuffer in and out, sets the state the quad depends on, and reads the processor clock around
 * the drawing alone. Framebuffer bindings are restored afterwards; the other state it sets stays
 * as it left it.
 */
#include "floor.h"

#include <GLES3/gl3.h>

#include <vector>

#include "measure.h"

namespace quillobar {
namespace {
constexpr int kWidth = 768;
constexpr int kHeight = 1024;

// Vertex ids 0 to 3 give uv (0,0), (1,0), (0,1) and (1,1), which scale to the corners from -1 to
// 1: a strip that covers the viewport.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID % 2, gl_VertexID / 2);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 colour;
void main() { colour = texture(picture, uv); })";

void attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion while it is attached, so it goes when the program does.
  glDeleteShader(shader);
}
}  // namespace

Target::Target() {
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
  // And a stencil, as the game's window has.
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kWidth, kHeight);
  glGenFramebuffers(1, &framebuffer_);
  draw_into([this] {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              stencil_);
  });
}

Target::~Target() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
  glDeleteRenderbuffers(1, &colour_);
}

void Target::draw_into(const std::function<void()>& draw) const {
  GLint drawn = 0;
  GLint read = 0;
  // Draw and read bindings can differ, and binding GL_FRAMEBUFFER replaces both, so each is saved.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  draw();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}

Floor::Floor() : program_(glCreateProgram()) {
  attach(program_, GL_VERTEX_SHADER, kVertexShader);
  attach(program_, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program_);

  const std::vector<GLuint> pixels(std::size_t{kWidth} * kHeight, 0x80604020);
  glGenTextures(1, &picture_);
  glBindTexture(GL_TEXTURE_2D, picture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // The default filter expects mipmaps, and with level 0 alone the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &vertex_array_);  // without attributes: the corners come from their ids
}

Floor::~Floor() {
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteTextures(1, &picture_);
  glDeleteProgram(program_);
}

double Floor::processor_milliseconds() const {
  double time = 0;
  target_.draw_into([&] {
    // Whatever a renderer left set, so that only the drawing is timed.
    glViewport(0, 0, kWidth, kHeight);
    glUseProgram(program_);
    glBindVertexArray(vertex_array_);
    // The sampler uniform is never set and so stays 0, which is this unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture_);
    // A sampler object left on the unit would override the picture's own filter and wrapping.
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    // Finishes earlier commands before the clock starts; the glFinish inside keeps the quad's own
    // work within the measured time.
    glFinish();
    time = processor_milliseconds_of([] {
      glClear(GL_COLOR_BUFFER_BIT);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
      glFinish();
    });
  });
  return time;
}

}  // namespace quillobar

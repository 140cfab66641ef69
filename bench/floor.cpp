// The benchmark's unit: clearing the surface and blending one full-screen picture, in plain OpenGL.
// Prints the milliseconds that takes, and this process's peak memory in megabytes.
#include <GLES3/gl3.h>

#include <cstdio>

#include "measure.h"
#include "replay/offscreen.h"

namespace {
constexpr int kWidth = 768;
constexpr int kHeight = 1024;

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
}
}  // namespace

int main() {
  const quillobar::OffscreenContext context(kWidth, kHeight, {8, 8, 8, 8, 24, 8, 0});
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, kVertexShader);
  attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  glUseProgram(program);

  const std::vector<GLuint> pixels(std::size_t{kWidth} * kHeight, 0x80604020);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const double floor = quillobar::frame_milliseconds_of([] {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
  });
  std::printf("%f %f\n", floor, quillobar::megabytes("VmHWM:"));
  return glGetError() == GL_NO_ERROR ? 0 : 1;
}

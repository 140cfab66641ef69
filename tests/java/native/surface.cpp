// The natives of Surface.java.
#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <jni.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "replay/offscreen.h"

namespace {
// A context is current on one thread only, so each thread that calls these natives holds its own.
// Making a new one first destroys the thread's previous one.
thread_local std::optional<quillobar::OffscreenContext> context;

// Standard error while it is caught: the file that takes it, and where it went before.
std::FILE* caught = nullptr;
int usual_errors = -1;
}  // namespace

extern "C" {

JNIEXPORT void Java_com_quillobar_test_Surface_newContext(JNIEnv* java, jclass, jint width,
                                                          jint height, jintArray attributes) {
  // The seven numbers must come in the order of the names below. With a shorter array nothing is
  // copied and an exception is left pending for Java.
  std::array<jint, 7> bits{};
  java->GetIntArrayRegion(attributes, 0, bits.size(), bits.data());
  const auto [red, green, blue, alpha, depth, stencil, samples] = bits;
  context.emplace(width, height,
                  engine::ContextAttributes{red, green, blue, alpha, depth, stencil, samples});
}

// Leaves the context in a state that drawing code must not take for granted: another texture unit
// is active, the depth test is on, and a framebuffer of one pixel is bound.
JNIEXPORT void Java_com_quillobar_test_Surface_disarrange(JNIEnv*, jclass) {
  glActiveTexture(GL_TEXTURE1);
  // The mask comes first because glClear obeys it. Cleared to 0, the depth buffer rejects whatever
  // is drawn under the default test, as no depth is less than 0. This has to happen before the new
  // framebuffer is bound, which has no depth buffer.
  glDepthMask(GL_TRUE);
  glClearDepthf(0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  GLuint renderbuffer = 0;
  GLuint framebuffer = 0;
  glGenRenderbuffers(1, &renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
}

/// Asks that swapping keep the surface's pixels, and says whether it will.
JNIEXPORT jboolean Java_com_quillobar_test_Surface_preserve(JNIEnv*, jclass) {
  // The answer is false if the surface's configuration does not support preserved swaps.
  return eglSurfaceAttrib(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_SWAP_BEHAVIOR,
                          EGL_BUFFER_PRESERVED);
}

JNIEXPORT void Java_com_quillobar_test_Surface_clear(JNIEnv*, jclass) {
  engine::Renderer::clear_surface();
}

JNIEXPORT jbyteArray Java_com_quillobar_test_Surface_readPixels(JNIEnv* java, jclass, jint width,
                                                                jint height) {
  const engine::Image image = engine::Renderer::read_pixels({0, 0, width, height});
  const auto length = static_cast<jsize>(image.bytes.size());
  jbyteArray bytes = java->NewByteArray(length);
  java->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(image.bytes.data()));
  return bytes;
}

JNIEXPORT void Java_com_quillobar_test_Surface_catchErrors(JNIEnv*, jclass) {
  // Text still buffered from earlier belongs to the old destination, so it is flushed before the
  // switch.
  std::fflush(stderr);
  caught = std::tmpfile();
  usual_errors = dup(STDERR_FILENO);
  // Replacing the descriptor, not just the stream, also catches what other native code writes
  // straight to it.
  dup2(fileno(caught), STDERR_FILENO);
}

/// And passes them on, so that nothing the machine says is hidden from the test's log.
JNIEXPORT jstring Java_com_quillobar_test_Surface_caughtErrors(JNIEnv* java, jclass) {
  // Flushed while the file is still in place, or the last words would miss it. `catchErrors` must
  // have run before, once for each call of this.
  std::fflush(stderr);
  dup2(usual_errors, STDERR_FILENO);
  close(usual_errors);
  std::string text;
  // The descriptor shares its position with the file, which therefore stands at the end of what
  // was written.
  std::rewind(caught);
  // `letter` is an int so that a byte of 0xFF is not mistaken for EOF.
  for (int letter; (letter = std::fgetc(caught)) != EOF;) text += static_cast<char>(letter);
  std::fclose(caught);
  std::fputs(text.c_str(), stderr);
  return java->NewStringUTF(text.c_str());
}
}

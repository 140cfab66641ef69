/*
 * Opens an OpenGL ES 3 context through EGL on Mesa's surfaceless platform, with a pbuffer in place
 * of a window. The first surface and the context are not stored but looked up as the ones current
 * on the calling thread. The object must therefore be used and destroyed on the thread that made
 * it, with its own context still current.
 */
#include "replay/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

namespace quillobar {
namespace {

bool make_current(EGLDisplay display, int width, int height,
                  const engine::ContextAttributes& attributes) {
  // clang-format off
  const std::array wanted{
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,   EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
      EGL_RED_SIZE,     attributes.red,    EGL_GREEN_SIZE,      attributes.green,
      EGL_BLUE_SIZE,    attributes.blue,   EGL_ALPHA_SIZE,      attributes.alpha,
      EGL_DEPTH_SIZE,   attributes.depth,  EGL_STENCIL_SIZE,    attributes.stencil,
      EGL_SAMPLES,      attributes.samples, EGL_NONE};
  // clang-format on
  EGLConfig config = nullptr;
  EGLint found = 0;
  // eglChooseConfig also succeeds when nothing matches, so the number found has to be checked as
  // well.
  if (!eglInitialize(display, nullptr, nullptr) ||
      !eglChooseConfig(display, wanted.data(), &config, 1, &found) || found == 0) {
    return false;
  }

  const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  const std::array version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(display, config, size.data());
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
  return surface && context && eglMakeCurrent(display, surface, surface, context);
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height,
                                   const engine::ContextAttributes& attributes)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  if (!make_current(display_, width, height, attributes)) {
    throw std::runtime_error(
        "no off-screen OpenGL ES 3.0; install libegl-mesa0 and libgl1-mesa-dri");
  }
}

void OffscreenContext::on_second_surface(const std::function<void()>& draw) {
  // Remembers what is current now, to restore it after drawing.
  EGLSurface first = eglGetCurrentSurface(EGL_DRAW);
  EGLContext context = eglGetCurrentContext();
  if (!second_surface_) {
    EGLint id = 0;
    EGLint width = 0;
    EGLint height = 0;
    // The second surface copies the configuration and size of the first, because a context can be
    // made current only with a surface of a compatible configuration.
    eglQuerySurface(display_, first, EGL_CONFIG_ID, &id);
    eglQuerySurface(display_, first, EGL_WIDTH, &width);
    eglQuerySurface(display_, first, EGL_HEIGHT, &height);
    // When a configuration is asked for by its id, EGL ignores all other attributes, so this finds
    // exactly the first surface's own.
    const std::array same{EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    eglChooseConfig(display_, same.data(), &config, 1, &found);
    const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    second_surface_ = eglCreatePbufferSurface(display_, config, size.data());
  }
  // The context stays the same and only the surface changes, so textures, buffers and programs
  // remain usable inside `draw`.
  eglMakeCurrent(display_, second_surface_, second_surface_, context);
  draw();
  eglMakeCurrent(display_, first, first, context);
}

// The display stays open for the next context: closing it would unload the whole driver.
OffscreenContext::~OffscreenContext() {
  if (second_surface_) eglDestroySurface(display_, second_surface_);
  // EGL puts off destroying a surface or context that is still current. Both are looked up and
  // marked here, and they go when the last call releases them; releasing first would leave nothing
  // to look up.
  eglDestroySurface(display_, eglGetCurrentSurface(EGL_DRAW));
  eglDestroyContext(display_, eglGetCurrentContext());
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

}  // namespace quillobar

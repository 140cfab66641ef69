// The natives of com.example.host.Egl: an OpenGL ES 3.0 context for a plain Java application.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <jni.h>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

// One context for the whole process: open fills these three, and swapBuffers and close work on
// whatever they hold.
EGLDisplay display = EGL_NO_DISPLAY;
EGLSurface surface = EGL_NO_SURFACE;
EGLContext context = EGL_NO_CONTEXT;

// Gives false so that callers can report and return in one expression. eglGetError covers only the
// latest EGL call on this thread, so call this before any other.
bool failed(const char* what) {
  std::fprintf(stderr, "%s failed with EGL error 0x%x\n", what,
               static_cast<unsigned>(eglGetError()));
  return false;
}

/// Mesa's surfaceless platform needs no display server; elsewhere, the default display.
EGLDisplay open_display() {
  // Asked without a display, EGL lists its client extensions, or gives null where it does not
  // support that query.
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
    return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

/// `bits` in the order of Quillobar.contextAttributes(): red, green, blue, alpha, depth, stencil,
/// samples.
bool open(int width, int height, const std::array<jint, 7>& bits) {
  display = open_display();
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    return failed("eglInitialize");
  }
  const auto [red, green, blue, alpha, depth, stencil, samples] = bits;
  // clang-format off
  const std::array wanted{
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
      EGL_RED_SIZE,     red,             EGL_GREEN_SIZE,      green,
      EGL_BLUE_SIZE,    blue,            EGL_ALPHA_SIZE,      alpha,
      EGL_DEPTH_SIZE,   depth,           EGL_STENCIL_SIZE,    stencil,
      EGL_SAMPLES,      samples,         EGL_NONE};
  // clang-format on
  EGLConfig config = nullptr;
  EGLint found = 0;
  // The sizes are minimums: 8 for red also admits deeper configs, and EGL's own sorting decides
  // which comes first. Finding no match still counts as success, hence the check of the count.
  if (!eglChooseConfig(display, wanted.data(), &config, 1, &found) || found == 0) {
    return failed("eglChooseConfig");
  }

  const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  surface = eglCreatePbufferSurface(display, config, size.data());
  if (surface == EGL_NO_SURFACE) return failed("eglCreatePbufferSurface");
  const std::array version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  // eglCreateContext makes a context for the API bound on this thread, so the binding has to come
  // first.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return failed("eglBindAPI");
  context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
  if (context == EGL_NO_CONTEXT) return failed("eglCreateContext");
  // The context becomes current on the calling thread only, so the Java side must make its OpenGL
  // calls from the thread that called open.
  return eglMakeCurrent(display, surface, surface, context) || failed("eglMakeCurrent");
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_example_host_Egl_open(JNIEnv* java, jclass, jint width,
                                                          jint height, jintArray attributes) {
  std::array<jint, 7> bits{};
  // Checked before copying, as GetIntArrayRegion raises a Java exception for a range beyond the
  // array's end.
  if (java->GetArrayLength(attributes) != std::ssize(bits)) {
    std::fputs("the context's attributes are not seven numbers\n", stderr);
    return JNI_FALSE;
  }
  java->GetIntArrayRegion(attributes, 0, bits.size(), bits.data());
  return open(width, height, bits) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_example_host_Egl_swapBuffers(JNIEnv*, jclass) {
  // On a pbuffer, which is what open creates, EGL defines a swap to have no effect.
  eglSwapBuffers(display, surface);
}

JNIEXPORT void JNICALL Java_com_example_host_Egl_close(JNIEnv*, jclass) {
  // Released first, because a context or surface that is still current is only marked for
  // destruction until it no longer is.
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, context);
  eglDestroySurface(display, surface);
  eglTerminate(display);
}

}  // extern "C"

// The natives of Surface.java.
#include <jni.h>

#include <array>
#include <optional>

#include "engine/render/renderer.h"
#include "replay/offscreen.h"

namespace {
thread_local std::optional<quillobar::OffscreenContext> context;
}

extern "C" {

JNIEXPORT void Java_com_quillobar_test_Surface_newContext(JNIEnv* java, jclass, jint width,
                                                          jint height, jintArray attributes) {
  std::array<jint, 7> bits{};
  java->GetIntArrayRegion(attributes, 0, bits.size(), bits.data());
  const auto [red, green, blue, alpha, depth, stencil, samples] = bits;
  context.emplace(width, height,
                  engine::ContextAttributes{red, green, blue, alpha, depth, stencil, samples});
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
}

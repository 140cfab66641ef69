#pragma once

#include "engine/application.h"

namespace quillobar {

/// An OpenGL ES 3.0 context that needs no display, current on this thread for as long as it lives.
class OffscreenContext {
 public:
  /// Throws std::runtime_error if the system has no such thing.
  OffscreenContext(int width, int height, const engine::ContextAttributes& attributes);
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display_;
};

}  // namespace quillobar

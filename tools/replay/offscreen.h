#pragma once

#include <functional>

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

  /// Runs `draw` with a second surface of the same kind and size current, made on first use, and
  /// then makes the first one current again.
  void on_second_surface(const std::function<void()>& draw);

 private:
  void* display_;
  void* second_surface_ = nullptr;
};

}  // namespace quillobar

#pragma once

#include <SDL_video.h>

#include <memory>

#include "engine/application.h"
#include "engine/render/renderer.h"
#include "hosts/desktop/letterbox.h"

namespace quillobar {

/// The resizable window on the user's display, and what draws into it.
class GameWindow {
 public:
  /// Throws std::runtime_error, with advice, if there is no display or no OpenGL ES 3.0.
  explicit GameWindow(const engine::ContextAttributes& attributes);

  Letterbox letterbox() const;
  bool is_minimised() const;
  void show(const engine::Frame& frame);

 private:
  /// The connection to a display that someone can see.
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_;
  engine::Renderer renderer_;
};

}  // namespace quillobar

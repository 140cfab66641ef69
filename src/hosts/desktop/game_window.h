#pragma once

#include <EGL/egl.h>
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
  /// Draws what changed and presents it, and says whether there was anything to present.
  bool show(const engine::Frame& frame);
  /// What the window showed is gone, as when something that covered it moves away: the next frame
  /// is presented whole, though nothing in it may have changed.
  void expose() { exposed_ = true; }
  /// Draws and presents every frame whole, as a window without damage tracking would.
  void set_redraws_all(bool redraws_all) { redraws_all_ = redraws_all; }

 private:
  /// The connection to a display that someone can see.
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  /// The window, and the context that draws into it.
  struct Canvas {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  };
  /// On the visual of the config that is chosen for it, which need not be the display's own.
  static Canvas open_canvas(const engine::ContextAttributes& attributes);

  Video video_;
  Canvas canvas_;
  engine::Renderer renderer_;
  engine::Surface surface_;
  /// Presents only the part that changed, where the display offers it.
  EGLBoolean (*swap_with_damage_)(EGLDisplay, EGLSurface, const EGLint*, EGLint);
  engine::Viewport last_viewport_;
  bool redraws_all_ = false;
  bool exposed_ = true;
};

}  // namespace quillobar

#include "hosts/desktop/game_window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/stagecraft.h"
#include "hosts/desktop/x_visual.h"

namespace quillobar {
namespace {
constexpr Size kSmallestWindow{192, 256};
constexpr float kShareOfDisplay = 0.9;  // leaves room for the title bar

/// SDL falls back on these when there is no display, and the game would run unseen.
bool is_invisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

[[noreturn]] void fail_for_lack_of_gles() {
  throw std::runtime_error(
      std::string("no OpenGL ES 3.0 on this display; install libgles2 and libgl1-mesa-dri, or your "
                  "graphics card's driver (") +
      SDL_GetError() + ")");
}

void ask_for_context(const ContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  // Drawing never reads the surface's alpha, but a compositor would show the desktop through it.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

Viewport largest_window() {
  SDL_Rect usable{};
  const Size room = SDL_GetDisplayUsableBounds(0, &usable) == 0
                        ? Size{static_cast<float>(usable.w), static_cast<float>(usable.h)}
                        : kDesignSize;
  return Letterbox(room, room * kShareOfDisplay).viewport();
}

SDL_Window* open_window(const ContextAttributes& attributes) {
  ask_for_context(attributes);
  const Viewport size = largest_window();
  SDL_Window* window = SDL_CreateWindow(
      "Quillobar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) fail_for_lack_of_gles();
  SDL_SetWindowMinimumSize(window, static_cast<int>(kSmallestWindow.x),
                           static_cast<int>(kSmallestWindow.y));
  return window;
}

SDL_GLContext open_context(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) fail_for_lack_of_gles();
  SDL_GL_SetSwapInterval(1);
  return context;
}

/// The X visual for which the config of the current surface draws; 0 if it names none.
unsigned long config_visual() {
  const EGLDisplay display = eglGetCurrentDisplay();
  EGLint id = 0;
  eglQueryContext(display, eglGetCurrentContext(), EGL_CONFIG_ID, &id);
  const std::array wanted{EGL_CONFIG_ID, id, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  EGLint visual = 0;
  if (!eglChooseConfig(display, wanted.data(), &config, 1, &count) || count != 1 ||
      !eglGetConfigAttrib(display, config, EGL_NATIVE_VISUAL_ID, &visual)) {
    return 0;
  }
  return static_cast<unsigned long>(visual);
}

/// Asks that the window keep its pixels from one frame to the next, so that only what changes need
/// be drawn. Without that, the renderer keeps them itself. A frame with nothing new is not swapped.
Surface keep_pixels() {
  const bool kept = eglSurfaceAttrib(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW),
                                     EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
  return {.age = kept ? 1 : 0, .skips_unchanged = true};
}

/// Where the display can be told which part of a frame is new.
PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC swapping_with_damage() {
  const std::string_view extensions = eglQueryString(eglGetCurrentDisplay(), EGL_EXTENSIONS);
  for (const auto& [extension, function] :
       {std::pair{"EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"},
        std::pair{"EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT"}}) {
    if (extensions.find(extension) == std::string_view::npos) continue;
    // Both take the same arguments.
    if (auto* swap =
            reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(eglGetProcAddress(function))) {
      return swap;
    }
  }
  return nullptr;
}

Size measure(SDL_Window* window, void (*get_size)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  get_size(window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

GameWindow::Video::Video() {
  // Wayland's library complains on standard error when it is tried without its folder.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
  // Without a graphics driver GLX ends the process, where EGL fails and lets us say what to do.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Quillobar");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // a child's first click counts too
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (!started || is_invisible(SDL_GetCurrentVideoDriver())) {
    // An invisible driver is no error to SDL, so what it reports then is its choice.
    const std::string reported =
        started ? std::string("SDL chose its ") + SDL_GetCurrentVideoDriver() + " video driver"
                : SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(
        "no display; start the game from a graphical desktop, or check DISPLAY and "
        "SDL_VIDEODRIVER (" +
        reported + ")");
  }
  SDL_StopTextInput();  // or an input method could pop up, and swallow Escape
}

GameWindow::Video::~Video() { SDL_Quit(); }

GameWindow::Canvas GameWindow::open_canvas(const ContextAttributes& attributes) {
  const auto open = [&] {
    SDL_Window* window = open_window(attributes);
    return Canvas{{window, SDL_DestroyWindow}, {open_context(window), SDL_GL_DeleteContext}};
  };
  Canvas canvas = open();
  // SDL makes the window on the display's default visual before it chooses a config, and the
  // config's pixels are garbled on another visual, as 8-8-8 ones are on a display of 16 bits.
  const unsigned long shown = x_visual_of(canvas.window.get());
  const unsigned long drawn = config_visual();
  if (shown == 0 || drawn == 0 || shown == drawn) return canvas;
  canvas.context.reset();  // before its window
  canvas.window.reset();
  SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(drawn).c_str());
  return open();
}

GameWindow::GameWindow(const ContextAttributes& attributes)
    : canvas_(open_canvas(attributes)),
      surface_(keep_pixels()),
      swap_with_damage_(swapping_with_damage()) {
  SDL_ShowWindow(canvas_.window.get());
}

Letterbox GameWindow::letterbox() const {
  return {measure(canvas_.window.get(), SDL_GetWindowSize),
          measure(canvas_.window.get(), SDL_GL_GetDrawableSize)};
}

bool GameWindow::is_minimised() const {
  return SDL_GetWindowFlags(canvas_.window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

bool GameWindow::show(const Frame& frame) {
  const Letterbox box = letterbox();
  const bool whole =
      redraws_all_ || std::exchange(exposed_, false) || box.viewport() != last_viewport_;
  if (whole) {
    // The bars around the game too, on a surface that may have been made anew.
    Renderer::clear_surface();
    renderer_.redraw_all();
    last_viewport_ = box.viewport();
  }
  const Drawn drawn = renderer_.draw(frame, box.viewport(), surface_);
  if (!whole && !drawn.changed) return false;
  if (!whole && swap_with_damage_) {
    std::vector<EGLint> boxes;
    for (const Viewport& box : drawn.damage) {
      boxes.insert(boxes.end(), {box.x, box.y, box.width, box.height});
    }
    swap_with_damage_(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), boxes.data(),
                      static_cast<EGLint>(drawn.damage.size()));
  } else {
    SDL_GL_SwapWindow(canvas_.window.get());
  }
  return true;
}

}  // namespace quillobar

#include "hosts/desktop/x_visual.h"

// Brings Xlib, whose macros stay in this file.
#include <SDL_syswm.h>

namespace quillobar {

unsigned long x_visual_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  XWindowAttributes facts{};
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &facts)) return 0;
  return XVisualIDFromVisual(facts.visual);
}

}  // namespace quillobar

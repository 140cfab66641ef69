#pragma once

#include <SDL_video.h>

namespace quillobar {

/// The id of the X visual that the window was made on; 0 where the display is not X's.
unsigned long x_visual_of(SDL_Window* window);

}  // namespace quillobar

// Nothing of the game: an OpenGL context that draws the floor for a while. Prints this process's
// peak memory in megabytes, against which the game's is judged.
#include <cstdio>

#include "floor.h"
#include "measure.h"
#include "replay/offscreen.h"

int main() {
  quillobar::steady_allocator();
  const quillobar::OffscreenContext context(768, 1024, {8, 8, 8, 8, 24, 8, 0});
  const quillobar::Floor floor;
  for (int time = 0; time < 100; ++time) floor.processor_milliseconds();
  std::printf("%f\n", quillobar::megabytes("VmHWM:"));
}

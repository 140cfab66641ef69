/*
 * Switches a tool's sound and effect on and off, and flies it home.
 */
#include "activities/common/tool.h"

namespace quillobar {

void Tool::start_working() const {
  if (sound) sound->resume();
  if (effect) effect->show();
}

void Tool::stop_working() const {
  if (sound) sound->stop();
  if (effect) effect->hide();
}

void Tool::put_back(Seconds delay) const {
  const Action flight = after(delay, fly_to(home));
  sprite->run(panel ? sequence(flight, vanish()) : flight);
  // The wait covers the delay and the flight, so the panel appears as the sprite vanishes.
  if (panel) panel->run(after(flight.duration(), appear()));
}

}  // namespace quillobar

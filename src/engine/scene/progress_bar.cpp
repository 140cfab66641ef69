/*
 * Works out, from the percentage and the fill direction, which rectangle of the picture is drawn
 * in place of the whole.
 */
#include "engine/scene/progress_bar.h"

namespace engine {

Rect ProgressBar::shown_part() const {
  const Size full = size();
  const Size filled = full * (percent_ / 100);
  switch (fill_) {
    case Fill::Rightwards: return {0, 0, filled.x, full.y};
    case Fill::Upwards: return {0, 0, full.x, filled.y};
    case Fill::FromTopLeft: return {0, full.y - filled.y, filled.x, full.y};
  }
  return {};
}

}  // namespace engine

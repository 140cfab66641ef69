/*
 * Moves the opacity of touched targets step by step to 255 or 0, and reads progress back from it.
 */
#include "activities/common/rubbing.h"

namespace quillobar {

int Rubbing::stroke(const Rect& reach) const {
  int worked = 0;
  for (Sprite* target : targets) {
    // Finished targets no longer raise the bar or report themselves done again.
    if (target->opacity() == final_opacity() || !reach.intersects(target->box())) continue;
    work(*target);
    ++worked;
  }
  return worked;
}

void Rubbing::work(Sprite& target) const {
  tool.start_working();
  if (bar) bar->raise(percent_step);

  const int opacity = target.opacity() + opacity_step;
  // With a step of -10 and done_at 20, an opacity of 25 becomes 15 and jumps to 0.
  const bool done = opacity_step > 0 ? opacity >= done_at : opacity <= done_at;
  target.set_opacity(done ? final_opacity() : opacity);
  if (done && on_target_done) on_target_done(target);
}

bool Rubbing::is_done() const {
  return std::ranges::all_of(
      targets, [this](const Sprite* target) { return target->opacity() == final_opacity(); });
}

}  // namespace quillobar

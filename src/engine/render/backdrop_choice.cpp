/*
 * Decides frame by frame whether the bottom stamps merit a backdrop. bottom_to_keep() finds how
 * many have stayed, and keep_or_take() then weighs what hides them; both can drop the backdrop
 * held, which sets the wait for the next.
 */
#include "engine/render/backdrop_choice.h"

#include <algorithm>

namespace engine {

std::size_t BackdropChoice::bottom_to_keep(const Damage::Changes& changes) {
  std::size_t unchanged = 0;
  while (unchanged < changes.was.size() && changes.was[unchanged] == unchanged) ++unchanged;
  if (!changes.anew) {
    // Brings the oldest count to the front, where the new one overwrites it.
    std::ranges::rotate(unchanged_lately_, unchanged_lately_.end() - 1);
    unchanged_lately_.front() = unchanged;
  }
  if (held_ && unchanged < held_->stamps) drop();
  // Another screen, whose first picture is another: what did not last on the last one tells
  // nothing of this one.
  if (unchanged == 0) backdrop_wait_ = kFramesBeforeBackdrop;
  // One frame with 3 unchanged stamps caps this at 3 until 16 newer counts push it out. The array
  // starts with zeros, so nothing is steady at first.
  const std::size_t steady = changes.anew ? 0 : std::ranges::min(unchanged_lately_);
  if (held_ && steady > held_->stamps) drop();
  return held_ ? held_->stamps : steady;
}

BackdropChoice::Verdict BackdropChoice::keep_or_take(const Damage::Changes& changes,
                                                     std::size_t bottom,
                                                     const Occlusion& hidden_under_top) {
  if (changes.anew) {
    // A frame drawn whole tells nothing of what stays.
  } else if (bottom > 0 && hidden_before_ && hidden_before_->first == bottom &&
             hidden_before_->second == hidden_under_top) {
    ++frames_hiding_alike_;
  } else {
    frames_hiding_alike_ = 0;
    hidden_before_.reset();
    if (bottom > 0) hidden_before_.emplace(bottom, hidden_under_top);
  }
  if (held_ && !(bottom >= held_->stamps && hidden_under_top == held_->hidden)) {
    drop();
  } else if (!held_ && bottom > 0 && frames_hiding_alike_ >= backdrop_wait_) {
    held_.emplace(Held{bottom, hidden_under_top});
    ++taken_;
    frames_over_backdrop_ = 0;
    return Verdict::Take;
  }
  if (!held_) return Verdict::None;
  ++frames_over_backdrop_;
  return Verdict::Keep;
}

void BackdropChoice::drop() {
  held_.reset();
  ++dropped_;
  // Short-lived backdrops stretch the wait from 16 to 32, 64 and so on up to 1024; one that served
  // 120 frames brings it back to 16.
  backdrop_wait_ = frames_over_backdrop_ < kFramesThatPayForABackdrop
                       ? std::min(2 * backdrop_wait_, kLongestWaitForABackdrop)
                       : kFramesBeforeBackdrop;
}

}  // namespace engine

#include "engine/render/damage.h"

#include <algorithm>
#include <ranges>

namespace engine {

// A pixel can only change where a stamp that is not the same in both frames lies, old or new: the
// stamps over every other pixel are the same ones, in the same order.
Damage::Changes Damage::since_last(const Frame& frame) const {
  Changes changes{.boxes = {}, .was = std::vector<std::optional<std::size_t>>(frame.stamps.size())};
  if (!last_ || last_->window != frame.window) {
    changes.boxes.push_back(Rect::of(frame.window));
    changes.anew = true;
    return changes;
  }
  const std::span before(last_->stamps);
  const std::span after(frame.stamps);

  if (before.size() == after.size()) {
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (before[i] == after[i]) {
        changes.was[i] = i;
      } else {
        changes.boxes.push_back(before[i].box());
        changes.boxes.push_back(after[i].box());
      }
    }
    return changes;
  }

  // Something came or went: what lies between the common start and the common end has changed.
  const auto start =
      static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
  const auto from_end = static_cast<std::size_t>(
      std::ranges::mismatch(before | std::views::reverse, after | std::views::reverse).in1 -
      before.rbegin());
  const std::size_t end = std::min(from_end, std::min(before.size(), after.size()) - start);
  for (std::size_t i = 0; i < start; ++i) changes.was[i] = i;
  for (std::size_t i = after.size() - end; i < after.size(); ++i) {
    changes.was[i] = i + before.size() - after.size();
  }
  for (const auto run : {before.subspan(start, before.size() - start - end),
                         after.subspan(start, after.size() - start - end)}) {
    for (const Stamp& stamp : run) changes.boxes.push_back(stamp.box());
  }
  return changes;
}

void Damage::remember(const Frame& frame) {
  last_ = frame;
  held_.clear();
  for (const Stamp& stamp : frame.stamps) {
    if (held_.empty() || held_.back().get() != stamp.texture) {
      held_.push_back(stamp.texture->shared_from_this());
    }
  }
}

void Damage::forget() {
  last_.reset();
  held_.clear();
}

}  // namespace engine

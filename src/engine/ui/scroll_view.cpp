#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/motion/actions.h"

namespace engine {
namespace {
constexpr float kSlop = 16;
constexpr float kGive = 0.4;          // the share of a drag beyond an end that the list follows
constexpr float kLongestBounce = 70;  // how far coasting may carry it beyond an end
constexpr Seconds kFlickTime = 0.1s;  // the end of a drag that decides its speed
constexpr Seconds kCoastTime = 0.9s;
constexpr Seconds kSettleTime = 0.35s;

class Container final : public Node {
 public:
  explicit Container(Size size) { set_size(size); }
};
}  // namespace

ScrollView::ScrollView(Axis axis, Size view, Size container) : axis_(axis) {
  const Size inner{std::max(view.x, container.x), std::max(view.y, container.y)};
  set_size(view);
  container_ = add<Container>({0, view.y - inner.y}, {.anchor = {0, 0}}, inner);
  lowest_offset_ = along(view - inner);
  listen();
}

void ScrollView::place_container(float offset) {
  Vec2 position = container_->position();
  (axis_ == Axis::Horizontal ? position.x : position.y) = offset;
  container_->set_position(position);
  if (on_scroll_) on_scroll_();
}

void ScrollView::scroll_to_start(Seconds duration) {
  if (grip_) return;
  container_->stop_actions();
  container_->run(glide(start_offset(), duration, Ease::Linear));
}

float ScrollView::scrolled_percent() const {
  if (lowest_offset_ == 0) return 0;
  const float travel = axis_ == Axis::Horizontal ? lowest_offset_ : -lowest_offset_;
  return (offset() - start_offset()) / travel * 100;
}

Claim ScrollView::onTouchBegan(const Touch& touch) {
  if (!is_hit(touch.location)) return Claim::None;
  if (!grip_) {
    container_->stop_actions();
    // Undoes the give, so that a list caught beyond its end does not jump.
    const float end = within_ends(offset());
    grip_ = Grip{touch.finger, place_of(touch), end + (offset() - end) / kGive};
    sample(*grip_, touch);
  }
  return Claim::Swallow;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (!grip_ || grip_->finger != touch.finger) return;
  sample(*grip_, touch);
  const float moved = place_of(touch) - grip_->first_place;
  if (std::abs(moved) > kSlop) grip_->dragging = true;
  if (!grip_->dragging) return;

  const float wanted = grip_->first_offset + moved;
  place_container(std::lerp(within_ends(wanted), wanted, kGive));
}

void ScrollView::onTouchEnded(const Touch& touch) {
  if (!grip_ || grip_->finger != touch.finger) return;
  sample(*grip_, touch);
  const Sample from = grip_->recent.front();
  const Sample to = grip_->recent.back();
  const auto time = static_cast<float>((to.time - from.time).count());
  coast(grip_->dragging && time > 0 ? (to.place - from.place) / time : 0);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
  if (grip_ && grip_->finger == touch.finger) coast(0);
}

float ScrollView::place_of(const Touch& touch) const {
  return along(from_window(touch.location).value_or(Vec2{}));
}

void ScrollView::sample(Grip& grip, const Touch& touch) const {
  grip.recent.push_back({clock(), place_of(touch)});
  while (clock() - grip.recent.front().time > kFlickTime) grip.recent.pop_front();
}

void ScrollView::coast(float speed) {
  grip_.reset();
  const float here = offset();
  if (here != within_ends(here)) {
    container_->run(glide(within_ends(here), kSettleTime, Ease::Out));
    return;
  }
  if (speed == 0) return;

  // Ease::Out starts at three times its mean speed, which is made to match the finger's.
  const float reach = speed * static_cast<float>(kCoastTime.count()) / 3;
  const float stop = std::clamp(here + reach, lowest_offset_ - kLongestBounce, kLongestBounce);
  container_->run(sequence(glide(stop, kCoastTime * ((stop - here) / reach), Ease::Out),
                           glide(within_ends(stop), kSettleTime, Ease::Out)));
}

Action ScrollView::glide(float goal, Seconds duration, Ease ease) {
  return tween(duration, ease, [this, goal](Node&) -> Blend {
    return [this, goal, from = offset()](float share) {
      place_container(std::lerp(from, goal, share));
    };
  });
}

}  // namespace engine

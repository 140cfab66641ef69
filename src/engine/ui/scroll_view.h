#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/motion/easing.h"
#include "engine/scene/node.h"

namespace engine {

/// A window onto a larger container, which a finger drags along one axis. It clips, coasts and
/// bounces. Dragging a button in it past a small slop scrolls, and cancels the button.
class ScrollView final : public Node {
 public:
  enum class Axis { Horizontal, Vertical };

  /// The container is never smaller than the view, and starts at its top left.
  ScrollView(Axis axis, Size view, Size container);

  /// The parent of what scrolls.
  Node& container() const { return *container_; }

  /// Called whenever the container is placed or moves.
  void on_scroll(std::function<void()> handler) { on_scroll_ = std::move(handler); }
  /// Puts the container's left or bottom edge at `offset` along the axis, even beyond its ends.
  void place_container(float offset);
  /// Scrolls to the top or left end at constant speed, unless a finger has the view.
  void scroll_to_start(Seconds duration);
  /// 0 at the top or left end and 100 at the other; beyond that while it bounces.
  float scrolled_percent() const;
  /// True once a finger has moved past the slop, until it lifts.
  bool is_dragged() const { return grip_ && grip_->dragging; }

  Claim onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  struct Sample {
    Seconds time;
    float place;
  };

  /// The one finger that has the view.
  struct Grip {
    int finger;
    float first_place;
    float first_offset;
    bool dragging = false;
    std::deque<Sample> recent = {};
  };

  bool clips() const override { return true; }
  float along(Vec2 vector) const { return axis_ == Axis::Horizontal ? vector.x : vector.y; }
  float offset() const { return along(container_->position()); }
  float place_of(const Touch& touch) const;
  float start_offset() const { return axis_ == Axis::Horizontal ? 0 : lowest_offset_; }
  float within_ends(float offset) const { return std::clamp(offset, lowest_offset_, 0.f); }
  void sample(Grip& grip, const Touch& touch) const;
  void coast(float speed);
  Action glide(float goal, Seconds duration, Ease ease);

  Axis axis_;
  Node* container_;
  float lowest_offset_;
  std::optional<Grip> grip_;
  std::function<void()> on_scroll_;
};

}  // namespace engine

#pragma once

#include "engine/geometry.h"
#include "engine/seconds.h"

namespace engine {

/// The surface that the host gives the game, and the design space stretched over all of it.
class Window {
 public:
  explicit Window(Size pixels) : pixels_(pixels), design_(pixels) {}

  /// In design units, which are pixels until a design size is set.
  Size size() const { return design_; }
  void set_design_size(Size size) { design_ = size; }

  Size pixels() const { return pixels_; }
  void set_pixels(Size pixels) { pixels_ = pixels; }

  /// Between design points and pixels, which count from the surface's top left.
  Vec2 to_pixels(Vec2 point) const {
    return {point.x * pixels_.x / design_.x, (design_.y - point.y) * pixels_.y / design_.y};
  }
  Vec2 from_pixels(Vec2 pixel) const {
    return {pixel.x * design_.x / pixels_.x, design_.y - pixel.y * design_.y / pixels_.y};
  }

  /// Hosts leave at least this long between two frames.
  Seconds frame_interval() const { return frame_interval_; }
  void set_frame_interval(Seconds interval) { frame_interval_ = interval; }

  /// While the animation is stopped, no time passes and hosts draw nothing.
  bool is_animating() const { return animating_; }
  void stop_animation() { animating_ = false; }
  void start_animation() { animating_ = true; }

 private:
  Size pixels_;
  Size design_;
  Seconds frame_interval_ = 1s / 60.0;
  bool animating_ = true;
};

}  // namespace engine

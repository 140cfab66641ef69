#pragma once

#include "engine/geometry.h"
#include "engine/render/renderer.h"

namespace quillobar {

/// Where the game's surface lies in a window of any shape: as large as fits, in the middle.
class Letterbox {
 public:
  /// The window's size in points, which the mouse counts in, and in pixels. The two differ on a
  /// display of high density.
  Letterbox(engine::Size points, engine::Size pixels);

  const engine::Viewport& viewport() const { return viewport_; }
  engine::Size surface_pixels() const;

  /// The design point at a place that counts from the window's top left, in points or in shares of
  /// the window. Over the black bars it lies outside the design space.
  engine::Vec2 locate_point(engine::Vec2 point) const;
  engine::Vec2 locate_share(engine::Vec2 share) const;

 private:
  engine::Size points_;
  engine::Size pixels_;
  engine::Viewport viewport_;
};

}  // namespace quillobar

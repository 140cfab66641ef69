#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// One picture to draw.
struct Stamp {
  const Texture* texture;
  Rect part;            ///< of the picture, from its lower left
  Transform to_window;  ///< from the picture's pixels
  Rect clip;            ///< in the window
  Tint tint;
  int global_order;

  /// What of the window it may touch, in the window's units.
  Rect box() const { return to_window.apply(part).overlap(clip); }
  friend bool operator==(const Stamp&, const Stamp&) = default;
};

/// All there is to see, from back to front. It is good until the game runs again.
struct Frame {
  Size window;
  std::vector<Stamp> stamps = {};
};

/// What a node draws on: a frame, seen from that node's own space.
class Canvas {
 public:
  explicit Canvas(Frame& frame) : frame_(&frame), clip_(Rect::of(frame.window)) {}

  /// The canvas of a child.
  Canvas entering(const Transform& to_parent, int global_order) const;
  /// Cuts off whatever is drawn outside `box` from now on.
  void clip_to(const Rect& box) { clip_ = clip_.overlap(to_window_.apply(box)); }

  /// Adds a picture, or a part of it, to the frame, unless none of it could be seen.
  void draw(const Texture& texture, const Transform& placement, Tint tint) const;
  void draw(const Texture& texture, const Transform& placement, Tint tint, const Rect& part) const;

 private:
  Frame* frame_;
  Transform to_window_;
  Rect clip_;
  int global_order_ = 0;
};

}  // namespace engine

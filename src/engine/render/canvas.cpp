/*
 * Turns draw calls made in a node's own space into stamps in window space, added to the shared
 * frame in call order.
 */
#include "engine/render/canvas.h"

namespace engine {

Canvas Canvas::entering(const Transform& to_parent, int global_order) const {
  // The copy keeps the frame and the clip, so a child cannot draw beyond its parent's clip.
  Canvas inner = *this;
  inner.to_window_ = to_window_ * to_parent;
  inner.global_order_ = global_order;
  return inner;
}

void Canvas::draw(const Texture& texture, const Transform& placement, Tint tint) const {
  draw(texture, placement, tint, Rect::of(texture.size()));
}

void Canvas::draw(const Texture& texture, const Transform& placement, Tint tint,
                  const Rect& part) const {
  const Transform to_window = to_window_ * placement;
  if (tint.opacity == 0 || !to_window.apply(part).overlap(clip_).has_area()) return;
  frame_->stamps.push_back({&texture, part, to_window, clip_, tint, global_order_});
}

}  // namespace engine

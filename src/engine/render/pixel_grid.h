#pragma once

#include <algorithm>
#include <cmath>

#include "engine/render/damage_boxes.h"
#include "engine/render/renderer.h"

namespace engine {

/// How the window's units fall on the pixels drawn on: the viewport of the surface, or all of the
/// renderer's own buffer, which may hold the frame upside down.
struct PixelGrid {
  /// Beyond any surface.
  static constexpr float kFarthest = 1 << 24;

  Size window{1, 1};
  Viewport viewport{0, 0, 1, 1};
  Viewport target{0, 0, 1, 1};
  bool flipped = false;

  Vec2 pixels_per_unit() const {
    return {static_cast<float>(viewport.width) / window.x,
            static_cast<float>(viewport.height) / window.y};
  }

  Pixels whole() const { return {0, 0, target.width, target.height}; }

  /// The whole pixels that a box of the window touches, and one more all round, for the filters
  /// and for pictures moved onto the pixel grid. Only what lies in the frame.
  Pixels pixels_around(const Rect& box) const {
    const Vec2 scale = pixels_per_unit();
    const Pixels around{static_cast<int>(std::floor(box.left * scale.x)) - 1,
                        static_cast<int>(std::floor(box.bottom * scale.y)) - 1,
                        static_cast<int>(std::ceil(box.right * scale.x)) + 1,
                        static_cast<int>(std::ceil(box.top * scale.y)) + 1};
    return around.overlap(whole());
  }

  /// The pixels that a clip lets through: those whose centres lie in it, as OpenGL rounds.
  Pixels pixels_of(const Rect& clip) const {
    const Vec2 scale = pixels_per_unit();
    const auto round = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return {round(clip.left * scale.x), round(clip.bottom * scale.y), round(clip.right * scale.x),
            round(clip.top * scale.y)};
  }

  /// About how many of the pixels of `part` a box of the window covers, for the counts: there are
  /// many, and a pixel more or less at an edge does not matter to them.
  long count_in(const Rect& box, const Pixels& part) const {
    const Vec2 scale = pixels_per_unit();
    // Anything below nought lies outside the part, however it is rounded.
    const auto round = [](float pixels) {
      return static_cast<int>(std::clamp(pixels + 0.5F, -1.0F, kFarthest));
    };
    const Pixels pixels{round(box.left * scale.x), round(box.bottom * scale.y),
                        round(box.right * scale.x), round(box.top * scale.y)};
    return pixels.overlap(part).area();
  }

  Rect window_box(const Pixels& pixels) const {
    const Vec2 scale = pixels_per_unit();
    return {static_cast<float>(pixels.left) / scale.x, static_cast<float>(pixels.bottom) / scale.y,
            static_cast<float>(pixels.right) / scale.x, static_cast<float>(pixels.top) / scale.y};
  }
};

}  // namespace engine

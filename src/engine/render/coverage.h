#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// Where a picture has anything to show, so that its transparent margins need not be drawn. Boxes
/// are in pixels from the lower left, with a rim for filtering.
struct Coverage {
  explicit Coverage(const Image& image);

  /// Around everything that is not transparent.
  Rect bounds;
  /// A closer fit: horizontal strips that do not overlap.
  std::vector<Rect> strips;
  /// No pixel lets anything through.
  bool opaque = true;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/coverage.h"

namespace engine {

/// Works out what of a frame can be seen, because filling pixels is what drawing costs. It is given
/// the stamps from front to back, and remembers tile by tile where the window is already covered.
class Occlusion {
 public:
  explicit Occlusion(Size window);

  /// True if all of a box of the window lies under opaque pictures.
  bool hides(const Rect& box) const;

  /// The boxes of the window in which an axis-aligned stamp shows anything. Where it is opaque, it
  /// hides the stamps given after it. `rim` is how many of its pixels the filter reaches across.
  std::vector<Rect> cut(const Stamp& stamp, const Coverage& coverage, float rim);

  friend bool operator==(const Occlusion&, const Occlusion&) = default;

 private:
  /// Columns and rows, the last ones excluded.
  struct Tiles {
    int left, bottom, right, top;
  };

  Tiles tiles_of(const Rect& box) const;

  Rect window_;
  int columns_;
  std::vector<std::uint8_t> covered_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A coarse map of where a picture is transparent and where it is opaque. Boxes are in the
/// picture's pixels, from its lower left.
class Coverage {
 public:
  enum class Kind { Clear, Mixed, Solid };

  explicit Coverage(const Image& image);

  /// Clear and Solid are certain. Whatever lies outside the picture is not counted.
  Kind of(const Rect& box) const;
  /// Around everything that is not transparent.
  const Rect& bounds() const { return bounds_; }
  bool is_opaque() const { return opaque_; }

 private:
  /// Numbers of cells.
  struct Count {
    int inked = 0;  // with any pixel that shows
    int solid = 0;  // with none that lets anything through
  };

  /// Counts the cells left of `column` and below `row`.
  Count& sum(int column, int row) { return sums_[row * (columns_ + 1) + column]; }
  const Count& sum(int column, int row) const { return sums_[row * (columns_ + 1) + column]; }

  int columns_;
  int rows_;
  std::vector<Count> sums_;
  Rect bounds_;
  bool opaque_;
};

}  // namespace engine

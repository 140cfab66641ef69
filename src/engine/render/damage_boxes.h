#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

/// A box of whole pixels, from the lower left of where the frame is drawn.
struct Pixels {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  bool has_area() const { return left < right && bottom < top; }
  int area() const { return has_area() ? (right - left) * (top - bottom) : 0; }
  Pixels overlap(const Pixels& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom),
            std::min(right, other.right), std::min(top, other.top)};
  }
  Pixels joined(const Pixels& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom),
            std::max(right, other.right), std::max(top, other.top)};
  }
  bool contains(const Pixels& other) const { return overlap(other) == other; }
  friend bool operator==(const Pixels&, const Pixels&) = default;
};

/// What changed is gathered in squares of so many pixels, into so many boxes at the most: each box
/// costs draw calls of its own.
inline constexpr int kDamageCell = 32;
inline constexpr std::size_t kMostDamagedBoxes = 6;

long total_area(std::span<const Pixels> boxes);

/// Joins any two boxes that cover no fewer pixels apart than the box that holds both, such as where
/// a small thing was and where it is now: each box costs a quad of its own.
void join_overlapping(std::vector<Pixels>& boxes);

/// A few boxes, at most kMostDamagedBoxes, that hold all of these within a target of that
/// size, and not much more. Their cells lie on a grid of kDamageCell pixels.
std::vector<Pixels> gather(std::span<const Pixels> boxes, int width, int height);

}  // namespace engine

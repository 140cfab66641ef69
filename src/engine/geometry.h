#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

/// A point or a displacement. y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// A width in `x` and a height in `y`.
using Size = Vec2;

/// An axis-aligned box. Its edges count as inside.
struct Rect {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  /// The box from the origin to `size`.
  static constexpr Rect of(Size size) { return {0, 0, size.x, size.y}; }

  constexpr Size size() const { return {right - left, top - bottom}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  constexpr bool has_area() const { return left < right && bottom < top; }

  constexpr bool contains(Vec2 point) const {
    return left <= point.x && point.x <= right && bottom <= point.y && point.y <= top;
  }
  constexpr bool contains(const Rect& other) const {
    return left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top;
  }
  constexpr bool contains_any(std::span<const Vec2> points) const {
    return std::ranges::any_of(points, [this](Vec2 point) { return contains(point); });
  }
  constexpr bool intersects(const Rect& other) const {
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
  }

  /// What the two boxes share; without area when they do not meet.
  constexpr Rect overlap(const Rect& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom),
            std::min(right, other.right), std::min(top, other.top)};
  }

  /// The smallest box around both.
  constexpr Rect joined(const Rect& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom),
            std::max(right, other.right), std::max(top, other.top)};
  }
  constexpr Rect grown(float rim) const {
    return {left - rim, bottom - rim, right + rim, top + rim};
  }
  constexpr Rect shifted(Vec2 by) const {
    return {left + by.x, bottom + by.y, right + by.x, top + by.y};
  }

  /// Counter-clockwise from the lower left.
  constexpr std::array<Vec2, 4> corners() const {
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An opaque sRGB colour; white by default.
struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

/// A projective map of the plane: enough for a flat picture that turns in perspective.
class Transform {
 public:
  /// A point before the perspective division.
  struct Projected {
    float x, y, w;
  };

  /// The identity.
  Transform() = default;

  static Transform translation(Vec2 offset);
  static Transform scaling(Vec2 factors);
  /// Clockwise.
  static Transform rotation(float degrees);
  static Transform skew(Vec2 degrees);
  /// About the y axis, seen from a fixed distance.
  static Transform turn(float degrees);

  /// Applies `inner` first, then this.
  Transform operator*(const Transform& inner) const;

  Projected project(Vec2 point) const;
  Vec2 apply(Vec2 point) const;
  /// The smallest axis-aligned box around the mapped box.
  Rect apply(const Rect& box) const;

  /// Nothing when the plane is collapsed, as at scale 0.
  std::optional<Transform> inverse() const;
  /// True when boxes map to boxes: no rotation, skew or turn.
  bool is_axis_aligned() const;
  /// True when it does nothing but shift.
  bool is_translation() const;
  /// The smaller of the factors by which the two axes are stretched.
  float least_scale() const;

 private:
  using Rows = std::array<std::array<float, 3>, 3>;
  explicit Transform(const Rows& rows) : rows_(rows) {}

  Rows rows_{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

 public:
  friend bool operator==(const Transform&, const Transform&) = default;
};

/// Converts an angle from degrees.
float radians(float degrees);

}  // namespace engine

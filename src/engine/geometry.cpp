/*
 * Builds 3 by 3 matrices that act on a column (x, y, 1), and maps points and boxes through them.
 * The factories fill in the rows, operator* chains maps, and both apply() overloads rest on
 * project(), which leaves the division by w to its caller.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kEyeDistance = 900;  // design units
}  // namespace

float radians(float degrees) {
  // Whole turns go first, so that 720 degrees is exactly upright again.
  return std::fmod(degrees, 360.f) * std::numbers::pi_v<float> / 180;
}

Transform Transform::translation(Vec2 offset) {
  return Transform({{{1, 0, offset.x}, {0, 1, offset.y}, {0, 0, 1}}});
}

Transform Transform::scaling(Vec2 factors) {
  return Transform({{{factors.x, 0, 0}, {0, factors.y, 0}, {0, 0, 1}}});
}

Transform Transform::rotation(float degrees) {
  const float cos = std::cos(radians(degrees));
  const float sin = std::sin(radians(degrees));
  // With y up this is clockwise: 90 degrees takes (1, 0) to (0, -1).
  return Transform({{{cos, sin, 0}, {-sin, cos, 0}, {0, 0, 1}}});
}

Transform Transform::skew(Vec2 degrees) {
  const Vec2 slope{std::tan(radians(degrees.x)), std::tan(radians(degrees.y))};
  return Transform({{{1, slope.x, 0}, {slope.y, 1, 0}, {0, 0, 1}}});
}

// Narrows x by the cosine and lets w grow with depth. At 30 degrees, x = 180 gives w = 1 + 180 *
// 0.5 / 900 = 1.1, so that side looks smaller.
Transform Transform::turn(float degrees) {
  const float angle = radians(degrees);
  return Transform({{{std::cos(angle), 0, 0}, {0, 1, 0}, {std::sin(angle) / kEyeDistance, 0, 1}}});
}

Transform Transform::operator*(const Transform& inner) const {
  Rows product{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      for (int k = 0; k < 3; ++k) product[row][column] += rows_[row][k] * inner.rows_[k][column];
    }
  }
  return Transform(product);
}

Transform::Projected Transform::project(Vec2 point) const {
  const auto dot = [point](const auto& row) {
    return row[0] * point.x + row[1] * point.y + row[2];
  };
  return {dot(rows_[0]), dot(rows_[1]), dot(rows_[2])};
}

Vec2 Transform::apply(Vec2 point) const {
  const auto [x, y, w] = project(point);
  // w is 1 unless a turn is part of the map.
  return {x / w, y / w};
}

Rect Transform::apply(const Rect& box) const {
  // Inside out, so that the first corner replaces all four edges.
  Rect bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const Vec2 corner : box.corners()) {
    const auto [x, y] = apply(corner);
    bounds = {std::min(bounds.left, x), std::min(bounds.bottom, y), std::max(bounds.right, x),
              std::max(bounds.top, y)};
  }
  return bounds;
}

std::optional<Transform> Transform::inverse() const {
  // Wrapping the indices gives the cofactors their signs, with no need for a separate (-1)^(r +
  // c).
  const auto at = [this](int row, int column) { return rows_[row % 3][column % 3]; };
  const auto cofactor = [&](int r, int c) {
    return at(r + 1, c + 1) * at(r + 2, c + 2) - at(r + 1, c + 2) * at(r + 2, c + 1);
  };
  const float determinant =
      at(0, 0) * cofactor(0, 0) + at(0, 1) * cofactor(0, 1) + at(0, 2) * cofactor(0, 2);
  // Also refuses subnormal, infinite and NaN values: a scale of 1e-20 on both axes gives about
  // 1e-40, too small to divide by.
  if (!std::isnormal(determinant)) return std::nullopt;

  Rows result{};
  for (int r = 0; r < 3; ++r) {
    // The indices are swapped because an inverse takes the cofactors transposed.
    for (int c = 0; c < 3; ++c) result[c][r] = cofactor(r, c) / determinant;
  }
  return Transform(result);
}

bool Transform::is_axis_aligned() const {
  return rows_[0][1] == 0 && rows_[1][0] == 0 && rows_[2][0] == 0 && rows_[2][1] == 0;
}

bool Transform::is_translation() const {
  return is_axis_aligned() && rows_[0][0] == 1 && rows_[1][1] == 1;
}

float Transform::least_scale() const {
  // The columns are where unit steps along x and y lead; the perspective row is left out.
  return std::min(std::hypot(rows_[0][0], rows_[1][0]), std::hypot(rows_[0][1], rows_[1][1]));
}

}  // namespace engine

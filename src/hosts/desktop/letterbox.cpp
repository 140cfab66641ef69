#include "hosts/desktop/letterbox.h"

#include <cmath>

#include "app/stagecraft.h"

namespace quillobar {
namespace {

// Some window managers squeeze a window to nothing.
Size at_least_one(Size size) { return {std::max(size.x, 1.f), std::max(size.y, 1.f)}; }

Viewport largest_fit(Size pixels) {
  const float scale = std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y);
  const auto width = static_cast<int>(std::lround(kDesignSize.x * scale));
  const auto height = static_cast<int>(std::lround(kDesignSize.y * scale));
  return {(static_cast<int>(pixels.x) - width) / 2, (static_cast<int>(pixels.y) - height) / 2,
          width, height};
}

}  // namespace

Letterbox::Letterbox(Size points, Size pixels)
    : points_(at_least_one(points)),
      pixels_(at_least_one(pixels)),
      viewport_(largest_fit(pixels_)) {}

Size Letterbox::surface_pixels() const {
  return {static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
}

Vec2 Letterbox::locate_point(Vec2 point) const {
  return locate_share({point.x / points_.x, point.y / points_.y});
}

Vec2 Letterbox::locate_share(Vec2 share) const {
  const Vec2 corner{static_cast<float>(viewport_.x), static_cast<float>(viewport_.y)};
  const Vec2 pixel = Vec2{share.x, 1 - share.y} * pixels_ - corner;
  const Size surface = surface_pixels();
  return Vec2{pixel.x / surface.x, pixel.y / surface.y} * kDesignSize;
}

}  // namespace quillobar

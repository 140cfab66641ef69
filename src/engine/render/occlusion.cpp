/*
 * Divides the window into square tiles and keeps a byte for each, set once an opaque picture fills
 * it. Stamps have to come from front to back: each is reduced to boxes over tiles still open, and
 * closes those it fills to the stamps behind it. Asking whether a box is hidden reads the same
 * bytes.
 */
#include "engine/render/occlusion.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kTile = 16;  // design units

int tiles_below(float place) { return static_cast<int>(std::floor(place / kTile)); }
int tiles_to_hold(float length) { return static_cast<int>(std::ceil(length / kTile)); }

Rect tile_at(int column, int row) {
  const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * kTile;
  return {corner.x, corner.y, corner.x + kTile, corner.y + kTile};
}

/// Adds a run of tiles, as part of the box right below it if that is as wide.
void stack(std::vector<Rect>& boxes, const Rect& run) {
  // Exact comparison of floats works here: the edges are multiples of the tile size or the same
  // edge of the stamp's area.
  const auto below = std::find_if(boxes.rbegin(), boxes.rend(), [&](const Rect& box) {
    return box.top == run.bottom && box.left == run.left && box.right == run.right;
  });
  if (below == boxes.rend()) {
    boxes.push_back(run);
  } else {
    below->top = run.top;
  }
}

}  // namespace

Occlusion::Occlusion(Size window)
    : window_(Rect::of(window)),
      columns_(tiles_to_hold(window.x)),
      covered_(static_cast<std::size_t>(columns_) * tiles_to_hold(window.y)) {}

Occlusion::Tiles Occlusion::tiles_of(const Rect& box) const {
  const Rect inside = box.overlap(window_);
  // A box outside the window gets no tiles, so hides() is true of it. An extent from 20 to 40
  // takes tiles 1 and 2: 40 / 16 rounds up to 3, which is excluded.
  if (!inside.has_area()) return {};
  return {tiles_below(inside.left), tiles_below(inside.bottom), tiles_to_hold(inside.right),
          tiles_to_hold(inside.top)};
}

bool Occlusion::hides(const Rect& box) const {
  const Tiles tiles = tiles_of(box);
  for (int row = tiles.bottom; row < tiles.top; ++row) {
    for (int column = tiles.left; column < tiles.right; ++column) {
      if (!covered_[row * columns_ + column]) return false;
    }
  }
  return true;
}

std::vector<Rect> Occlusion::cut(const Stamp& stamp, const Coverage& coverage, float rim) {
  const auto to_picture = stamp.to_window.inverse();
  if (!to_picture) return {};
  const Rect area = stamp.to_window.apply(stamp.part).overlap(stamp.clip);

  // Every tile is the same box of the picture, shifted.
  const Rect first_tile = to_picture->apply(tile_at(0, 0)).grown(rim);
  // Subtracting drops the translation: for a picture drawn at twice its size, a tile is a step of
  // 8.
  const Vec2 step = to_picture->apply(Vec2{kTile, kTile}) - to_picture->apply(Vec2{});
  const auto shows_in = [&](int column, int row) {
    std::uint8_t& covered = covered_[row * columns_ + column];
    if (covered) return false;
    const Vec2 shift = step * Vec2{static_cast<float>(column), static_cast<float>(row)};
    const Coverage::Kind kind = coverage.of(first_tile.shifted(shift));
    // A tile that the stamp fills only in part stays open. One that the window's edge cuts need
    // only be filled inside the window.
    covered = kind == Coverage::Kind::Solid && stamp.tint.opacity == 255 &&
              area.contains(tile_at(column, row).overlap(window_));
    return kind != Coverage::Kind::Clear;
  };

  std::vector<Rect> boxes;
  const Tiles tiles = tiles_of(area);
  for (int row = tiles.bottom; row < tiles.top; ++row) {
    for (int column = tiles.left; column < tiles.right; ++column) {
      // The tile that ends a run has been tested, so the outer loop may step over it.
      const int first = column;
      while (column < tiles.right && shows_in(column, row)) ++column;
      if (column == first) continue;
      stack(boxes, tile_at(first, row).joined(tile_at(column - 1, row)).overlap(area));
    }
  }
  return boxes;
}

}  // namespace engine

/*
 * Divides a picture into small square cells, notes for each whether any pixel shows and whether
 * all are opaque, and adds these up into a table of running sums. The constructor fills the table
 * from the bottom row up. After that a box of any size is classified with four lookups per count,
 * without going back to the pixels.
 */
#include "engine/render/coverage.h"

namespace engine {
namespace {
constexpr int kCell = 4;  // pixels

int cells_in(int pixels) { return (pixels + kCell - 1) / kCell; }

struct Alphas {
  std::uint8_t any = 0;    // or-ed
  std::uint8_t all = 255;  // and-ed
};

/// One row of cells, counted from the bottom.
std::vector<Alphas> alphas_of(const Image& image, int row) {
  std::vector<Alphas> cells(cells_in(image.width));
  for (int y = row * kCell; y < std::min((row + 1) * kCell, image.height); ++y) {
    // Stored rows run from the top, cell rows from the bottom: in a picture 10 high, y = 0 reads
    // stored row 9.
    const std::uint8_t* alpha = &image.bytes[(image.height - 1UL - y) * image.width * 4 + 3];
    for (int x = 0; x < image.width; ++x, alpha += 4) {
      cells[x / kCell].any |= *alpha;
      cells[x / kCell].all &= *alpha;
    }
  }
  return cells;
}

}  // namespace

Coverage::Coverage(const Image& image)
    : columns_(cells_in(image.width)),
      rows_(cells_in(image.height)),
      sums_((columns_ + 1UL) * (rows_ + 1UL)) {
  for (int row = 0; row < rows_; ++row) {
    const std::vector<Alphas> cells = alphas_of(image, row);
    Count in_row;
    for (int column = 0; column < columns_; ++column) {
      in_row.inked += cells[column].any != 0;
      in_row.solid += cells[column].all == 255;
      const Count& below = sum(column + 1, row);
      sum(column + 1, row + 1) = {below.inked + in_row.inked, below.solid + in_row.solid};

      if (cells[column].any == 0) continue;
      // Cells are taken whole, so the bounds of a picture 5 wide may reach to 8.
      const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * kCell;
      const Rect cell{corner.x, corner.y, corner.x + kCell, corner.y + kCell};
      bounds_ = bounds_.has_area() ? bounds_.joined(cell) : cell;
    }
  }
  opaque_ = rows_ > 0 && sum(columns_, rows_).solid == columns_ * rows_;
}

Coverage::Kind Coverage::of(const Rect& box) const {
  const auto cell = [](float pixels, int count) {
    return static_cast<int>(std::clamp(pixels / kCell, 0.f, static_cast<float>(count)));
  };
  const int left = cell(box.left, columns_);
  const int bottom = cell(box.bottom, rows_);
  // Adding a cell before truncating never rounds down: 7 gives 2, and 8 gives 3, one more than
  // needed. The larger box can only turn Clear or Solid into Mixed.
  const int right = cell(box.right + kCell, columns_);
  const int top = cell(box.top + kCell, rows_);
  const auto within = [&](int Count::*count) {
    return sum(right, top).*count - sum(left, top).*count - sum(right, bottom).*count +
           sum(left, bottom).*count;
  };

  if (within(&Count::inked) == 0) return Kind::Clear;
  return within(&Count::solid) == (right - left) * (top - bottom) ? Kind::Solid : Kind::Mixed;
}

}  // namespace engine

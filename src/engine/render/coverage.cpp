#include "engine/render/coverage.h"

namespace engine {
namespace {
constexpr int kStripHeight = 32;
constexpr int kRim = 4;

/// The columns from `first` up to but not including `end`.
struct Span {
  int first;
  int end;
};

Span inked_span(const Image& image, int row, bool& opaque) {
  const std::uint8_t* alpha = &image.bytes[static_cast<std::size_t>(row) * image.width * 4 + 3];
  Span span{image.width, 0};
  for (int x = 0; x < image.width; ++x, alpha += 4) {
    opaque &= *alpha == 255;
    if (*alpha != 0) span = {std::min(span.first, x), x + 1};
  }
  return span;
}

}  // namespace

Coverage::Coverage(const Image& image) : opaque(!image.bytes.empty()) {
  std::vector<Span> rows;  // from the bottom
  for (int row = image.height - 1; row >= 0; --row) rows.push_back(inked_span(image, row, opaque));

  for (int bottom = 0; bottom < image.height; bottom += kStripHeight) {
    const int top = std::min(bottom + kStripHeight, image.height);
    Span ink{image.width, 0};
    for (int y = std::max(bottom - kRim, 0); y < std::min(top + kRim, image.height); ++y) {
      ink = {std::min(ink.first, rows[y].first), std::max(ink.end, rows[y].end)};
    }
    if (ink.first >= ink.end) continue;

    const Rect strip{static_cast<float>(std::max(ink.first - kRim, 0)), static_cast<float>(bottom),
                     static_cast<float>(std::min(ink.end + kRim, image.width)),
                     static_cast<float>(top)};
    bounds = strips.empty() ? strip
                            : Rect{std::min(bounds.left, strip.left), bounds.bottom,
                                   std::max(bounds.right, strip.right), strip.top};
    if (!strips.empty() && strips.back().top == strip.bottom && strips.back().left == strip.left &&
        strips.back().right == strip.right) {
      strips.back().top = strip.top;
    } else {
      strips.push_back(strip);
    }
  }
}

}  // namespace engine

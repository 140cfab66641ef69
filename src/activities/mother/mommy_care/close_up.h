#pragma once

#include "app/stagecraft.h"

namespace quillobar::mommy_care {

/// A view that grows out of a thing on the table, and shrinks back into it.
class CloseUp {
 public:
  static constexpr Seconds kZoom = 1s;

  /// Each part is parked at scale 0 until it is grown.
  void grow(Node* part, Vec2 position, float scale = 1) {
    part->run(zoom_to(position, scale, kZoom));
    include(part);
  }
  template <class Part, std::size_t Count>
  void grow(const std::array<Part*, Count>& parts, const std::array<Vec2, Count>& positions,
            float scale = 1) {
    for (std::size_t i = 0; i < Count; ++i) grow(parts[i], positions[i], scale);
  }
  /// For a part that is not grown, but is to shrink with the rest.
  void include(Node* part) {
    if (std::ranges::find(parts, part) == parts.end()) parts.push_back(part);
  }

  void shrink_into(Vec2 position) const {
    for (Node* part : parts) part->run(zoom_to(position, 0, kZoom));
  }

 private:
  std::vector<Node*> parts;
};

}  // namespace quillobar::mommy_care

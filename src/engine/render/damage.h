#pragma once

#include <optional>
#include <vector>

#include "engine/render/canvas.h"

namespace engine {

/// Remembers the last frame drawn, to tell where the next one differs from it.
class Damage {
 public:
  struct Changes {
    /// Outside them the frame looks just as the last one did; none if it does everywhere.
    std::vector<Rect> boxes;
    /// For each stamp of the frame that the last one had just so: where it was there.
    std::vector<std::optional<std::size_t>> was;
    /// Nothing of the last frame is known, or it had another window.
    bool anew = false;
  };

  /// All of the window at first, after forget() and when the window's size changes.
  Changes since_last(const Frame& frame) const;
  /// The frame is drawn. Its pictures are held until the next one, so that no new picture can take
  /// the place of an old one unnoticed.
  void remember(const Frame& frame);
  void forget();

 private:
  std::optional<Frame> last_;
  std::vector<TexturePtr> held_;
};

}  // namespace engine

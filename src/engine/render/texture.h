#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha), rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes = {};
};

/// What a picture is multiplied by when it is drawn.
struct Tint {
  Colour colour = {};
  int opacity = 255;

  friend bool operator==(const Tint&, const Tint&) = default;
};

/// A picture of known size. Its pixels are made only when a renderer first shows it, and are not
/// kept here, so a game that is not drawn decodes nothing.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  Texture(
      Size size, std::function<Image()> decode, std::function<void()> report_broken = [] {})
      : size_(size), decode_(std::move(decode)), report_broken_(std::move(report_broken)) {}

  /// As its file declares it.
  Size size() const { return size_; }
  /// True once decode() has given nothing. Such a picture is missing: it shows nothing, and a node
  /// showing it has no size.
  bool is_broken() const { return broken_; }
  /// With premultiplied alpha. Empty when the picture turns out to be broken. Any thread may call
  /// it.
  Image decode() const { return decode_(); }
  /// For the renderer to call, on the engine's thread, when decode() gave nothing.
  void report_broken() const;

  /// Has `lost` called, on the engine's thread, if the picture turns out broken; but not once the
  /// answer is let go.
  [[nodiscard]] std::shared_ptr<const void> on_broken(std::function<void()> lost) const;

 private:
  Size size_;
  std::function<Image()> decode_;
  std::function<void()> report_broken_;
  mutable bool broken_ = false;
  mutable std::vector<std::weak_ptr<const std::function<void()>>> watchers_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture. One that is missing or broken shows nothing and has no size, also when it is found
/// broken only once it is drawn.
class Sprite : public Node {
 public:
  explicit Sprite(std::string_view image) { set_image(image); }

  const std::string& image() const { return image_; }
  /// The new picture brings its own size.
  void set_image(std::string_view image);
  /// Mirrors the picture, but not the children, from left to right.
  void set_flipped(bool flipped) { flipped_ = flipped; }

 protected:
  void draw(const Canvas& canvas) const override;
  /// The part of the picture that is drawn.
  virtual Rect shown_part() const { return Rect::of(size()); }

 private:
  std::string image_;
  TexturePtr texture_;
  std::shared_ptr<const void> loss_;  // while kept, a texture found broken takes the size away
  bool flipped_ = false;
};

}  // namespace engine

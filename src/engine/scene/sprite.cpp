#include "engine/scene/sprite.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace engine {

void Sprite::set_image(std::string_view image) {
  image_ = image;
  texture_ = textures().picture(image_);
  set_size(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(const Canvas& canvas) const {
  if (!texture_) return;
  const Transform mirror =
      flipped_ ? Transform::translation({size().x, 0}) * Transform::scaling({-1, 1}) : Transform();
  canvas.draw(*texture_, mirror, {.opacity = opacity()}, shown_part());
}

}  // namespace engine

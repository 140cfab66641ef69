#include "engine/scene/sprite.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace engine {

void Sprite::set_image(std::string_view image) {
  image_ = image;
  texture_ = textures().picture(image_);
  set_size(texture_ && !texture_->is_broken() ? texture_->size() : Size{});
  // One found broken as it is first drawn loses its box before the next touch can find it.
  loss_ = texture_ ? texture_->on_broken([this] { set_size({}); }) : nullptr;
}

void Sprite::draw(const Canvas& canvas) const {
  if (!texture_) return;
  const Transform mirror =
      flipped_ ? Transform::translation({size().x, 0}) * Transform::scaling({-1, 1}) : Transform();
  canvas.draw(*texture_, mirror, {.opacity = opacity()}, shown_part());
}

}  // namespace engine

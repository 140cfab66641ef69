#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A picture of which only a share is drawn. It starts empty.
class ProgressBar final : public Sprite {
 public:
  enum class Fill { Rightwards, Upwards, FromTopLeft };

  ProgressBar(std::string_view image, Fill fill) : Sprite(image), fill_(fill) {}

  /// Held to 0..100.
  float percent() const { return percent_; }
  void set_percent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }
  void raise(float percent) { set_percent(percent_ + percent); }

 private:
  Rect shown_part() const override;

  Fill fill_;
  float percent_ = 0;
};

}  // namespace engine

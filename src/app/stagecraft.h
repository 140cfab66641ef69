#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/motion/actions.h"
#include "engine/scene/sprite.h"

// The engine's vocabulary, and the few words that every screen adds to it.
namespace quillobar {

using namespace engine;

inline constexpr Size kDesignSize{768, 1024};
inline constexpr Vec2 kCentre = kDesignSize * 0.5;
/// Where things are parked that must be neither seen nor touched.
inline constexpr Vec2 kFarAway{20'000, 20'000};

inline constexpr std::string_view kLabelFont = "arial.ttf";

/// Fills the first "%d" of a name: numbered("toy_%d.png", 3) is "toy_3.png".
std::string numbered(std::string_view pattern, int number);
/// The names from `first` to `last`, counting up or down.
std::vector<std::string> numbered(std::string_view pattern, int first, int last);

/// Adds a sprite at each position. A "%d" in `image` counts them from 1.
template <std::size_t Count>
std::array<Sprite*, Count> add_sprites(Node& parent, std::string_view image,
                                       const std::array<Vec2, Count>& positions,
                                       const Look& look = {}) {
  std::array<Sprite*, Count> sprites{};
  for (int i = 0; i < static_cast<int>(Count); ++i) {
    sprites[i] = parent.add_sprite(numbered(image, i + 1), positions[i], look);
  }
  return sprites;
}

/// Scales to `first` and then to `second`, half a second each, for ever.
Action pulse(float first, float second = 1);

/// Moves and scales at once: how close-ups grow out of a thing and shrink back into it.
Action zoom_to(Vec2 position, float scale, Seconds duration);

}  // namespace quillobar

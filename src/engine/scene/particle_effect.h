#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// What a particle file says. Each member is the key of the same name in the property list's
/// dictionary; a range is written as one number or as an array of two.
struct ParticleEffect {
  /// Each particle draws its own value between the two.
  struct Range {
    float low = 0;
    float high = 0;

    float at(float share) const { return std::lerp(low, high, share); }
  };

  std::vector<std::string> pictures;  ///< taken in turn; required
  std::vector<Colour> colours;    ///< "#rrggbb" tints, picked at random; none leaves it as drawn
  float rate = 30;                ///< particles a second
  std::optional<float> duration;  ///< seconds of emission; endless when absent
  Range life{1, 1};               ///< seconds
  Range x;                        ///< the place of birth, from the node
  Range y;
  Range direction{0, 360};  ///< degrees: 0 is right, 90 is up
  Range radius;             ///< a head start in that direction
  Range speed;              ///< units a second
  float drag = 0;           ///< how fast the speed dies away, per second
  float gravity = 0;        ///< units a second squared, downwards
  float sway = 0;           ///< how far it drifts from side to side
  Range size{16, 16};       ///< the width at birth
  float growth = 1;         ///< the size at death, as a multiple of that
  Range rotation;           ///< degrees at birth, clockwise
  Range spin;               ///< degrees a second
  float opacity = 1;        ///< at its brightest
  float fade_in = 0.1;      ///< the share of its life spent appearing
  float fade_out = 0.4;     ///< and vanishing

  /// Nothing when the text is not a usable description.
  static std::optional<ParticleEffect> parse(std::string_view property_list);
};

}  // namespace engine

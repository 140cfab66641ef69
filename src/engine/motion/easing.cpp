/*
 * Turns a share of time into a share of the way, which may leave the range 0 to 1 in between. The
 * curves that end in a "back" movement run back_in() on the time left and subtract it from 1.
 */
#include "engine/motion/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kOvershoot = 1.70158f;  // a tenth of the way
constexpr float kInOutOvershoot = kOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

float back_in(float time, float overshoot) {
  return time * time * ((overshoot + 1) * time - overshoot);
}
}  // namespace

float eased(Ease ease, float time) {
  // Pins both ends: ElasticOut's formula alone would finish near 1.0005.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  const float left = 1 - time;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::Out: return 1 - left * left * left;
    case Ease::BackIn: return back_in(time, kOvershoot);
    case Ease::BackOut: return 1 - back_in(left, kOvershoot);
    case Ease::BackInOut:
      return time < 0.5f ? back_in(2 * time, kInOutOvershoot) / 2
                         : 1 - back_in(2 * left, kInOutOvershoot) / 2;
    case Ease::ElasticOut:
      return 1 - std::exp2(-10 * time) *
                     std::cos(2 * std::numbers::pi_v<float> * time / kElasticPeriod);
  }
  return time;
}

}  // namespace engine

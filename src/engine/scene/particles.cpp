/*
 * Draws a particle system straight from the clock, keeping no state per particle. The constructor
 * loads the effect and its pictures and sets the span of births; draw() works out which particle
 * numbers can be alive now, and draw_particle() derives each one's look from its number and age.
 * Dice makes that repeatable: the draws come in a fixed order, so adding, dropping or moving one
 * changes the values of those after it.
 */
#include "engine/scene/particles.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

/// Numbers in [0, 1) that depend on the seed alone, so a particle is the same on every frame.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed * 0xd1342543de82ef95) {}

  float next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The top 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(bits >> 40) / (1 << 24);
  }
  float in(ParticleEffect::Range range) { return range.at(next()); }

 private:
  std::uint64_t state_;
};

/// Rises from 0 to 1 while `share` goes from 0 to `length`.
float ramp(float share, float length) { return share < length ? share / length : 1; }

}  // namespace

Particles::Particles(std::string_view file, std::optional<Seconds> duration) : file_(file) {
  auto effect = ParticleEffect::parse(assets().read(file_));
  if (!effect) {
    assets().report_missing(file_);
    return;
  }
  effect_ = std::move(*effect);
  for (const std::string& name : effect_.pictures) {
    if (auto picture = textures().picture(name)) pictures_.push_back(std::move(picture));
  }
  last_birth_ = duration.value_or(effect_.duration ? Seconds(*effect_.duration) : kEndless);
  // With births reaching back without end, the air is already full at age 0.
  if (last_birth_.count() == kEndless.count()) first_birth_ = -kEndless;
}

void Particles::draw(const Canvas& canvas) const {
  const Seconds now = age();
  // Those born before this have outlived even the longest life. At age 2 with 30 a second and
  // lives up to 1 second, numbers 30 to 60 are tried.
  const Seconds oldest = std::max(first_birth_, now - Seconds(effect_.life.high));
  const Seconds youngest = std::min(last_birth_, now);
  if (oldest > youngest) return;

  // Particle n is born n / rate seconds in. Going picture by picture keeps the batches whole.
  const auto first = static_cast<std::int64_t>(std::ceil(oldest.count() * effect_.rate));
  const auto last = static_cast<std::int64_t>(std::floor(youngest.count() * effect_.rate));
  // Without pictures this loop does not run, so the remainder below never divides by zero.
  for (std::size_t kind = 0; kind < pictures_.size(); ++kind) {
    for (std::int64_t number = first; number <= last; ++number) {
      // An endless system also has negative numbers; taken as unsigned, each still falls to
      // exactly one picture.
      if (static_cast<std::uint64_t>(number) % pictures_.size() != kind) continue;
      const double time = now.count() - static_cast<double>(number) / effect_.rate;
      draw_particle(canvas, *pictures_[kind], number, static_cast<float>(std::max(time, 0.0)));
    }
  }
}

void Particles::draw_particle(const Canvas& canvas, const Texture& texture, std::int64_t number,
                              float time) const {
  const ParticleEffect& effect = effect_;
  // Systems added a millisecond apart get seeds 4096 apart, so that their particles of the same
  // number differ.
  Dice dice(number + static_cast<std::int64_t>(added_at_ / 1ms) * 4096);
  const float share = time / dice.in(effect.life);
  // The caller's window goes by the longest life; this particle may have drawn a shorter one.
  if (share >= 1) return;

  const float direction = radians(dice.in(effect.direction));
  // The integral of a speed that decays exponentially: with drag 2, one second carries it as far
  // as 0.43 seconds at full speed. Without drag the formula would divide by zero.
  const float coasted = effect.drag > 0 ? -std::expm1(-effect.drag * time) / effect.drag : time;
  const float head_start = dice.in(effect.radius);
  const float distance = head_start + dice.in(effect.speed) * coasted;
  const float sway = effect.sway * std::sin(3 * time + radians(dice.in({0, 360})));
  const Vec2 birthplace{dice.in(effect.x), dice.in(effect.y)};
  const Vec2 position = birthplace + Vec2{std::cos(direction), std::sin(direction)} * distance +
                        Vec2{sway, -effect.gravity * time * time / 2};

  // A size of 16 on a picture 64 wide is 0.25; with growth 2, half-way through life, it is 0.375.
  const float scale =
      dice.in(effect.size) * std::lerp(1.f, effect.growth, share) / texture.size().x;
  const float spun = dice.in(effect.spin) * time;
  const float rotation = dice.in(effect.rotation) + spun;
  // The two ramps multiply, so fades that overlap dim each other. A fade of length 0 gives 1
  // without dividing.
  const float opacity =
      effect.opacity * ramp(share, effect.fade_in) * ramp(1 - share, effect.fade_out);
  Tint tint{.opacity = static_cast<int>(255 * std::clamp(opacity, 0.f, 1.f))};
  if (const auto count = static_cast<float>(effect.colours.size()); count > 0) {
    tint.colour = effect.colours[static_cast<std::size_t>(dice.next() * count)];
  }

  // Read from the right: the picture is centred on the origin, then scaled, turned and moved, so
  // it spins about its middle.
  canvas.draw(texture,
              Transform::translation(position) * Transform::rotation(rotation) *
                  Transform::scaling({scale, scale}) *
                  Transform::translation(texture.size() * -0.5),
              tint);
}

}  // namespace engine

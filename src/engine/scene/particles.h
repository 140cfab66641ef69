#pragma once

#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_effect.h"

namespace engine {

/// A particle system. Its particles move with it.
///
/// Nothing is simulated: where a particle is follows from its number and the scene's clock. So a
/// hidden or spent system costs nothing, and an endless one is in full flow from the start.
class Particles final : public Node {
 public:
  /// Emits from the moment it is added, for `duration` or else for as long as its file says. A file
  /// that is missing or broken shows nothing.
  explicit Particles(std::string_view file, std::optional<Seconds> duration = std::nullopt);

  const std::string& file() const { return file_; }
  /// The particles in the air live on.
  void stop_emitting() { last_birth_ = std::min(last_birth_, age()); }

 private:
  void on_added() override { added_at_ = clock(); }
  void draw(const Canvas& canvas) const override;
  void draw_particle(const Canvas& canvas, const Texture& texture, std::int64_t number,
                     float time) const;
  Seconds age() const { return clock() - added_at_; }

  std::string file_;
  ParticleEffect effect_;
  std::vector<TexturePtr> pictures_;
  Seconds added_at_{};
  Seconds first_birth_{};  // both counted from added_at_
  Seconds last_birth_{};
};

}  // namespace engine

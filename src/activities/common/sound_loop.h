#pragma once

#include <string_view>

#include "engine/engine.h"

namespace quillobar {

/// A looping effect that plays once at most, and cannot outlive its owner.
class SoundLoop {
 public:
  explicit SoundLoop(std::string_view sound) : sound_(sound) {}
  SoundLoop(const SoundLoop&) = delete;
  SoundLoop& operator=(const SoundLoop&) = delete;
  ~SoundLoop() { stop(); }

  void start() {
    stop();
    id_ = engine::audio().loop(sound_);
  }
  /// For a tool that has been taken but is not at work yet.
  void start_paused() {
    stop();
    id_ = engine::audio().loop_paused(sound_);
  }

  // These do nothing to a loop that has not been started or has been stopped.
  void resume() const { engine::audio().resume(id_); }
  void pause() const { engine::audio().pause(id_); }
  void stop() const { engine::audio().stop(id_); }

 private:
  std::string sound_;
  engine::SoundId id_ = engine::SoundId::None;
};

}  // namespace quillobar

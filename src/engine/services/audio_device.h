#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/seconds.h"

namespace engine {

/// Names one playing of an effect. No id is ever given out twice.
enum class SoundId : std::uint64_t { None };

/// What makes the noise. Audio keeps the rules; a device only obeys, and ignores ids that it does
/// not know.
class AudioDevice {
 public:
  enum class Playing { Once, Looped, LoopedButPaused };

  virtual ~AudioDevice() = default;

  /// Decodes an MP3 file's content and keeps it under `name`. False if it is broken.
  virtual bool load_effect(const std::string& name, const std::string& file) = 0;
  /// Plays a loaded effect.
  virtual void start(SoundId id, const std::string& name, Playing playing) = 0;
  virtual void set_paused(SoundId id, bool paused) = 0;
  virtual void stop(SoundId id) = 0;
  virtual bool is_over(SoundId id) const = 0;

  /// Loops an MP3 file's content in place of the present music. False, and silence, if it is
  /// broken.
  virtual bool start_music(std::string file) = 0;
  /// Both from 0 to 1.
  virtual void set_volumes(float music, float effects) = 0;
  /// Holds everything where it is while the host is out of sight.
  virtual void set_suspended(bool suspended) = 0;
};

/// A device that nobody hears. An effect played once lasts as long as its file plays, on `clock`,
/// while it is neither paused nor suspended; without a clock it is over at once.
std::unique_ptr<AudioDevice> open_silent_device(std::function<Seconds()> clock = {});

/// The system's sound output or, after one warning, a silent device if there is none.
std::unique_ptr<AudioDevice> open_sound_device();

}  // namespace engine

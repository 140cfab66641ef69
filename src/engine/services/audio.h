#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/audio_device.h"

namespace engine {

class Assets;
class Observer;

/// Sound effects and background music, by file name. A file that is missing or broken is silent.
class Audio {
 public:
  Audio(AudioDevice& device, const Assets& assets, Observer& observer)
      : device_(device), assets_(assets), observer_(observer) {}

  /// Decodes an effect now, so that its first play does not wait.
  void preload(std::string_view sound) { load(std::string(sound)); }
  void play(std::string_view sound) { start(sound, AudioDevice::Playing::Once); }
  SoundId loop(std::string_view sound) { return start(sound, AudioDevice::Playing::Looped); }
  /// A loop that is not heard until it is resumed.
  SoundId loop_paused(std::string_view sound) {
    return start(sound, AudioDevice::Playing::LoopedButPaused);
  }

  /// An id that is over is ignored.
  void pause(SoundId id) { hold(id, &Effect::paused_alone, true); }
  void resume(SoundId id) { hold(id, &Effect::paused_alone, false); }
  void stop(SoundId id);

  /// A pair: resume_all() wakes only what pause_all() stopped, not what pause() did. What it wakes
  /// is heard from the start of the next frame, as a change of scene asked for with it comes then:
  /// nothing that a cover paused sounds while the cover still stands.
  void pause_all();
  void resume_all() { resume_due_ = true; }
  void stop_all();
  /// Wakes what resume_all() is to wake. The engine calls it at the start of each frame, once the
  /// scene has changed.
  void carry_out_resume_all();

  /// The names of the effects that can be heard now, oldest first: what plays once as well, for as
  /// long as the device plays it.
  std::vector<std::string> audible() const;
  /// The same of the looping effects only.
  std::vector<std::string> audible_loops() const;

  /// Loops, in place of any other music.
  void play_music(std::string_view music);
  bool is_music_playing() const { return music_playing_; }
  /// Each is capped at 1.
  void set_volumes(float music, float effects);

 private:
  struct Effect {
    std::string name;
    bool loops;
    bool paused_alone;
    bool paused_with_all = false;

    bool is_paused() const { return paused_alone || paused_with_all; }
  };

  bool load(const std::string& name);
  SoundId start(std::string_view sound, AudioDevice::Playing playing);
  void hold(SoundId id, bool Effect::*reason, bool held);

  AudioDevice& device_;
  const Assets& assets_;
  Observer& observer_;
  std::map<std::string, bool> usable_;
  std::map<SoundId, Effect> effects_;
  std::uint64_t last_id_ = 0;
  bool music_playing_ = false;
  bool resume_due_ = false;
};

}  // namespace engine

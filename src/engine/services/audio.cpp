/*
 * Keeps the book on the effects being played and passes orders on to the device. start() loads a
 * file on first use, gives the playing an id and enters it in effects_; pausing, stopping and
 * listing all work from that map, whose rising ids keep it oldest first.
 */
#include "engine/services/audio.h"

#include <algorithm>
#include <utility>

#include "engine/services/assets.h"

namespace engine {

bool Audio::load(const std::string& name) {
  // A failure is remembered as well, so a broken file is read and reported only once.
  const auto [entry, is_new] = usable_.try_emplace(name);
  if (is_new) {
    entry->second = device_.load_effect(name, assets_.read(name));
    if (!entry->second) assets_.report_missing(name);
  }
  return entry->second;
}

SoundId Audio::start(std::string_view sound, AudioDevice::Playing playing) {
  const std::string name(sound);
  if (!load(name)) return SoundId::None;
  // Effects that ended by themselves are dropped here, so the map does not grow with every play.
  std::erase_if(effects_, [this](const auto& entry) { return device_.is_over(entry.first); });

  // Counting starts at 1, as 0 is SoundId::None.
  const SoundId id{++last_id_};
  const bool loops = playing != AudioDevice::Playing::Once;
  // A loop that starts paused counts as paused alone: resume() wakes it, resume_all() does not.
  effects_.emplace(id, Effect{name, loops, playing == AudioDevice::Playing::LoopedButPaused});
  device_.start(id, name, playing);
  observer_.sound_started(name, loops);
  return id;
}

// Each reason to pause has its own flag, and the sound runs only when both are clear: one paused
// alone and with all stays silent after resume_all().
void Audio::hold(SoundId id, bool Effect::*reason, bool held) {
  const auto found = effects_.find(id);
  if (found == effects_.end()) return;
  found->second.*reason = held;
  device_.set_paused(id, found->second.is_paused());
}

void Audio::stop(SoundId id) {
  if (effects_.erase(id) > 0) device_.stop(id);
}

void Audio::pause_all() {
  // Cancels a resume_all() not yet carried out, which would otherwise undo this pause.
  resume_due_ = false;
  for (const auto& [id, effect] : effects_) hold(id, &Effect::paused_with_all, true);
}

void Audio::carry_out_resume_all() {
  if (!std::exchange(resume_due_, false)) return;
  for (const auto& [id, effect] : effects_) hold(id, &Effect::paused_with_all, false);
}

// stop() erases the entry, so the first one is taken afresh each time instead of iterating.
void Audio::stop_all() {
  while (!effects_.empty()) stop(effects_.begin()->first);
}

std::vector<std::string> Audio::audible() const {
  std::vector<std::string> names;
  for (const auto& [id, effect] : effects_) {
    // An effect played once stays in the map after its end until the next start(), so the device
    // is asked.
    if (!effect.is_paused() && !device_.is_over(id)) names.push_back(effect.name);
  }
  return names;
}

std::vector<std::string> Audio::audible_loops() const {
  std::vector<std::string> names;
  for (const auto& [id, effect] : effects_) {
    if (effect.loops && !effect.is_paused()) names.push_back(effect.name);
  }
  return names;
}

void Audio::play_music(std::string_view music) {
  const std::string name(music);
  music_playing_ = device_.start_music(assets_.read(name));
  if (music_playing_) {
    observer_.music_started(name);
  } else {
    assets_.report_missing(name);
  }
}

void Audio::set_volumes(float music, float effects) {
  device_.set_volumes(std::clamp(music, 0.f, 1.f), std::clamp(effects, 0.f, 1.f));
}

}  // namespace engine

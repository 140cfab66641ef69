/*
 * Plays effects and music through SDL_mixer, or falls back to the silent device when no output
 * opens. An effect is loaded by name, then started under an id on a free channel; channels_
 * records that id, and later calls find the channel through it. Pauses, suspension and volumes are
 * kept as state here, and reach the mixer only when one of the apply functions runs after a
 * change.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/services/audio_device.h"
#include "engine/services/log.h"

namespace engine {
namespace {
constexpr int kSampleRate = 44'100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

using ChunkPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using MusicPtr = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// The reader points into the string without copying it, so the string must stay alive and
// unchanged until the reader is closed.
SDL_RWops* reader_of(const std::string& file) {
  return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
}

// Scales a share of 0 to 1 to the mixer's 0 to 128: 0.3 gives 38.4, hence 38.
int mixer_volume(float share) { return static_cast<int>(std::lround(share * MIX_MAX_VOLUME)); }

/// Discards standard error for as long as it lives.
class Hush {
 public:
  Hush() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // saved_ is filled before this body runs, so it duplicates standard error as it was.
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = dup(STDERR_FILENO);
};

bool open_output() {
  const Hush hush;  // the system's sound libraries print a line for everything that they try
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
}

/// Owns an output that has been opened.
class MixerDevice final : public AudioDevice {
 public:
  MixerDevice() { Mix_AllocateChannels(kChannels); }
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;
  ~MixerDevice() override {
    // Music and chunks go before the mixer closes; left to the members' own destructors, they
    // would be freed after it.
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool load_effect(const std::string& name, const std::string& file) override {
    ChunkPtr chunk(Mix_LoadWAV_RW(reader_of(file), 1), Mix_FreeChunk);
    if (!chunk || chunk->alen == 0) return false;
    chunks_.insert_or_assign(name, std::move(chunk));
    return true;
  }

  void start(SoundId id, const std::string& name, Playing playing) override {
    const int channel = Mix_GroupAvailable(-1);
    // With all 32 channels busy the new sound is dropped, not queued.
    if (channel < 0) return;
    channels_.at(channel) = {id, playing == Playing::LoopedButPaused};
    // Needs the channel's entry written first. It sets the volume before any sample is mixed; the
    // call after the start renews the pause.
    apply(channel);
    Mix_PlayChannel(channel, chunks_.at(name).get(), playing == Playing::Once ? 0 : -1);
    apply(channel);
  }

  void set_paused(SoundId id, bool paused) override {
    if (const auto channel = channel_of(id)) {
      channels_.at(*channel).paused = paused;
      apply(*channel);
    }
  }

  void stop(SoundId id) override {
    if (const auto channel = channel_of(id)) Mix_HaltChannel(*channel);
  }

  bool is_over(SoundId id) const override { return !channel_of(id); }

  bool start_music(std::string file) override {
    // The old music reads from music_file_, so it must go before the string is replaced.
    music_.reset();
    music_file_ = std::move(file);
    music_.reset(Mix_LoadMUSType_RW(reader_of(music_file_), MUS_MP3, 1));
    // Looping a file without any sound in it would spin the audio thread.
    const bool playing =
        music_ && Mix_MusicDuration(music_.get()) > 0 && Mix_PlayMusic(music_.get(), -1) == 0;
    // Starting music clears a pause, so under suspension it has to be paused again.
    apply_to_music();
    return playing;
  }

  void set_volumes(float music, float effects) override {
    music_volume_ = mixer_volume(music);
    effects_volume_ = mixer_volume(effects);
    apply_to_all();
  }

  void set_suspended(bool suspended) override {
    suspended_ = suspended;
    apply_to_all();
  }

 private:
  struct Channel {
    SoundId id = SoundId::None;
    bool paused = false;
  };

  std::optional<int> channel_of(SoundId id) const {
    const auto channel =
        static_cast<int>(std::ranges::find(channels_, id, &Channel::id) - channels_.begin());
    // An entry keeps its id after its sound ends, so the mixer is asked too; a paused channel
    // still counts as playing.
    if (channel == kChannels || !Mix_Playing(channel)) return std::nullopt;
    return channel;
  }

  // What is held is muted as well as paused. Starting a sound undoes the pause, and the audio
  // thread could slip in a blip before it is renewed.
  void apply(int channel) const {
    const bool held = suspended_ || channels_.at(channel).paused;
    Mix_Volume(channel, held ? 0 : effects_volume_);
    (held ? Mix_Pause : Mix_Resume)(channel);
  }

  void apply_to_music() const {
    Mix_VolumeMusic(suspended_ ? 0 : music_volume_);
    (suspended_ ? Mix_PauseMusic : Mix_ResumeMusic)();
  }

  void apply_to_all() const {
    apply_to_music();
    for (int channel = 0; channel < kChannels; ++channel) apply(channel);
  }

  std::map<std::string, ChunkPtr> chunks_;
  std::array<Channel, kChannels> channels_;
  std::string music_file_;  // read for as long as the music plays
  MusicPtr music_{nullptr, Mix_FreeMusic};
  int music_volume_ = MIX_MAX_VOLUME;
  int effects_volume_ = MIX_MAX_VOLUME;
  bool suspended_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> open_sound_device() {
  if (open_output()) return std::make_unique<MixerDevice>();
  // The error is read before the subsystem quits, and printed after open_output() has given
  // standard error back.
  warn(std::string("no sound device, so the game plays silently (") + SDL_GetError() + ")");
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return open_silent_device();
}

}  // namespace engine

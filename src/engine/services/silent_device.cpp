#include <map>

#include "engine/services/audio_device.h"

namespace engine {
namespace {

/// True for a file that starts with a tag or with a frame's sync bits.
bool looks_like_mp3(const std::string& file) {
  return file.starts_with("ID3") ||
         (file.size() > 1 && file[0] == '\xff' && (file[1] & 0xe0) == 0xe0);
}

/// How long an MP3 file plays, from its frames' headers: near enough to tell whether it is still
/// heard, not to the sample. Zero for a file that holds no frame.
Seconds length_of_mp3(const std::string& file) {
  // Layer III's bit rates in kb/s, of MPEG 1 and of MPEG 2 and 2.5, and MPEG 1's sample rates.
  constexpr std::array<int, 16> kKilobits1{0,   32,  40,  48,  56,  64,  80,  96,
                                           112, 128, 160, 192, 224, 256, 320, 0};
  constexpr std::array<int, 16> kKilobits2{0,  8,  16, 24,  32,  40,  48,  56,
                                           64, 80, 96, 112, 128, 144, 160, 0};
  constexpr std::array<int, 4> kRates{44100, 48000, 32000, 0};
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(file[at]); };

  std::size_t at = 0;
  if (file.starts_with("ID3") && file.size() >= 10) {
    at = 10 + ((byte(6) & 0x7f) << 21 | (byte(7) & 0x7f) << 14 | (byte(8) & 0x7f) << 7 |
               (byte(9) & 0x7f));
  }
  double samples = 0;
  int rate = 0;
  bool first = true;
  while (at + 4 <= file.size() && byte(at) == 0xff && (byte(at + 1) & 0xe0) == 0xe0) {
    const int version = (byte(at + 1) >> 3) & 3;  // 3 for MPEG 1, 2 for MPEG 2, 0 for MPEG 2.5
    const bool mpeg1 = version == 3;
    const int kilobits = (mpeg1 ? kKilobits1 : kKilobits2)[byte(at + 2) >> 4];
    rate = kRates[(byte(at + 2) >> 2) & 3] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    if (kilobits == 0 || rate == 0) break;
    const int per_frame = mpeg1 ? 1152 : 576;
    const auto size = static_cast<std::size_t>(per_frame / 8 * kilobits * 1000 / rate +
                                               ((byte(at + 2) >> 1) & 1));
    // The encoder's first frame may only describe the rest, and decodes to nothing.
    const std::string_view frame(file.data() + at, std::min(size, file.size() - at));
    const bool describes = first && (frame.find("Xing") != std::string_view::npos ||
                                     frame.find("Info") != std::string_view::npos);
    if (!describes) samples += per_frame;
    first = false;
    at += size;
  }
  return rate == 0 ? Seconds{} : Seconds{samples / rate};
}

/// Nobody hears it. What plays once lasts its length on the clock, while it is neither paused nor
/// suspended; without a clock it is over at once.
class SilentDevice final : public AudioDevice {
 public:
  explicit SilentDevice(std::function<Seconds()> clock) : clock_(std::move(clock)) {}

  bool load_effect(const std::string& name, const std::string& file) override {
    if (!looks_like_mp3(file)) return false;
    lengths_[name] = length_of_mp3(file);
    return true;
  }
  void start(SoundId id, const std::string& name, Playing playing) override {
    if (playing != Playing::Once) {
      effects_[id] = {kEndless, playing == Playing::LoopedButPaused};
    } else if (clock_) {
      effects_[id] = {clock_() + lengths_[name], false};
    }
  }
  void set_paused(SoundId id, bool paused) override {
    const auto found = effects_.find(id);
    if (found == effects_.end() || is_over(found->second)) return;
    hold(found->second, paused || suspended_);
    found->second.paused = paused;
  }
  void stop(SoundId id) override { effects_.erase(id); }
  bool is_over(SoundId id) const override {
    const auto found = effects_.find(id);
    return found == effects_.end() || is_over(found->second);
  }
  bool start_music(std::string file) override { return looks_like_mp3(file); }
  void set_volumes(float, float) override {}
  void set_suspended(bool suspended) override {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    for (auto& [id, effect] : effects_) {
      if (!effect.paused && !is_over(effect)) hold(effect, suspended);
    }
  }

 private:
  struct Effect {
    /// On the clock while it plays; while it is held, the time that it has left.
    Seconds ends;
    bool paused;
    bool held = false;
  };

  bool is_over(const Effect& effect) const {
    return !effect.held && effect.ends != kEndless && clock_() >= effect.ends;
  }
  /// Stops or starts the time that a held effect has left.
  void hold(Effect& effect, bool held) {
    if (held == effect.held || effect.ends == kEndless) return;
    effect.ends += held ? -clock_() : clock_();
    effect.held = held;
  }

  std::function<Seconds()> clock_;
  std::map<std::string, Seconds> lengths_;
  std::map<SoundId, Effect> effects_;
  bool suspended_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> open_silent_device(std::function<Seconds()> clock) {
  return std::make_unique<SilentDevice>(std::move(clock));
}

}  // namespace engine

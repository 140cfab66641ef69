#include <set>

#include "engine/services/audio_device.h"

namespace engine {
namespace {

/// True for a file that starts with a tag or with a frame's sync bits.
bool looks_like_mp3(const std::string& file) {
  return file.starts_with("ID3") ||
         (file.size() > 1 && file[0] == '\xff' && (file[1] & 0xe0) == 0xe0);
}

class SilentDevice final : public AudioDevice {
 public:
  bool load_effect(const std::string&, const std::string& file) override {
    return looks_like_mp3(file);
  }
  void start(SoundId id, const std::string&, Playing playing) override {
    if (playing != Playing::Once) loops_.insert(id);
  }
  void set_paused(SoundId, bool) override {}
  void stop(SoundId id) override { loops_.erase(id); }
  bool is_over(SoundId id) const override { return !loops_.contains(id); }
  bool start_music(std::string file) override { return looks_like_mp3(file); }
  void set_volumes(float, float) override {}
  void set_suspended(bool) override {}

 private:
  std::set<SoundId> loops_;
};

}  // namespace

std::unique_ptr<AudioDevice> open_silent_device() { return std::make_unique<SilentDevice>(); }

}  // namespace engine

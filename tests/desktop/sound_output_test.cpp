/*
 * Plays the game's sounds through SDL's disk driver into a pipe and judges the mixed samples that
 * come out. The fixture opens the device on the pipe's write end, and `listen` reads the other
 * end, which is what lets the mixer go on. Every check therefore uses up playing time, and a sound
 * may run out while a test listens. The fixture is also the Observer that collects the names of
 * missing assets.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <span>

#include "engine/services/assets.h"
#include "engine/services/audio.h"
#include "engine/services/files.h"
#include "support/scratch_folder.h"

namespace quillobar {
namespace {
using namespace engine;
namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

// Two channels of 44,100 samples each, interleaved.
constexpr std::size_t kSecond = 2 * 44'100;  // samples
constexpr const char* kSteadySound = "shower_new_1.mp3";

/// The real mixer, playing into a small pipe: its time passes only while the test listens.
class SoundOutputTest : public testing::Test, public Observer {
 protected:
  SoundOutputTest() {
    // Writing to a pipe without a reader then fails with an error instead of killing the test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(pipe(pipe_.data()), 0);
    // 4096 bytes are 2048 samples, about 23 ms, so the mixer can run only a little ahead of the
    // test.
    fcntl(pipe_[0], F_SETPIPE_SZ, 4096);
    // The driver reads these when the device is opened, so they must be set before that. A delay
    // of 0 leaves the pace to the pipe.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("SDL_DISKAUDIOFILE", ("/dev/fd/" + std::to_string(pipe_[1])).c_str(), 1);
    device = open_sound_device();
    // The driver has opened the pipe for itself by now. With this copy closed, a mixer that stops
    // brings end of file, and `listen` throws instead of waiting forever.
    close(pipe_[1]);
  }
  // Runs before `device` is destroyed, so a mixer blocked on a full pipe is released and can
  // finish.
  ~SoundOutputTest() override { close(pipe_[0]); }

  Samples listen(std::size_t count) {
    Samples samples(count);
    for (auto rest = std::as_writable_bytes(std::span(samples)); !rest.empty();) {
      const ssize_t got = read(pipe_[0], rest.data(), rest.size());
      if (got <= 0) throw std::runtime_error("the mixer has stopped");
      rest = rest.subspan(got);
    }
    return samples;
  }

  /// Lets what has been mixed already pass first.
  bool is_silent() {
    // A fifth of a second is 35,280 bytes, more than eight times what the pipe holds. With the
    // second listen, each call takes 0.4 s of playing time.
    listen(kSecond / 5);
    return std::ranges::all_of(listen(kSecond / 5), [](int sample) { return sample == 0; });
  }

  // Lines up recordings that start after different stretches of silence, up to a second long.
  // After a longer silence the end is filled with zeros.
  Samples listen_from_first_sound(std::size_t count) {
    Samples samples = listen(count + kSecond);
    samples.erase(samples.begin(), std::ranges::find_if(samples, std::identity{}));
    samples.resize(count);
    return samples;
  }

  void asset_missing(const std::string& name) override { missing.push_back(name); }

  std::unique_ptr<AudioDevice> device;
  Assets assets{QUILLOBAR_ASSETS, *this};
  std::vector<std::string> missing;

 private:
  std::array<int, 2> pipe_{};
};

TEST_F(SoundOutputTest, EverySoundOfTheGameIsHeard) {
  Audio audio(*device, assets, *this);
  int sounds = 0;
  for (const fs::path& file : fs::directory_iterator(QUILLOBAR_ASSETS)) {
    if (file.extension() != ".mp3") continue;
    ++sounds;
    audio.play(file.filename().string());
    EXPECT_THAT(listen(kSecond), testing::Contains(testing::Gt(100))) << file;
    audio.stop_all();
    // Stops the test here, because a sound still playing would make the next file pass unheard.
    ASSERT_TRUE(is_silent()) << file;
  }
  EXPECT_GT(sounds, 0);
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(SoundOutputTest, ALoopIsHeardOnlyWhileNothingHoldsIt) {
  Audio audio(*device, assets, *this);
  const SoundId loop = audio.loop_paused(kSteadySound);
  EXPECT_THAT(listen(kSecond), testing::Each(0));
  // Lifting a suspension must not start a loop that is paused on its own account.
  device->set_suspended(true);
  device->set_suspended(false);
  EXPECT_TRUE(is_silent());
  audio.resume(loop);
  EXPECT_FALSE(is_silent());
  audio.pause_all();
  EXPECT_TRUE(is_silent());
  audio.resume_all();
  audio.carry_out_resume_all();
  EXPECT_FALSE(is_silent());
  audio.stop(loop);
  EXPECT_TRUE(is_silent());
}

TEST_F(SoundOutputTest, SuspendingHoldsAllThatPlaysOrStarts) {
  Audio audio(*device, assets, *this);
  audio.play_music("bgsound.mp3");
  audio.loop(kSteadySound);
  device->set_suspended(true);
  EXPECT_TRUE(is_silent());
  audio.play("cheer.mp3");
  audio.play_music("background5.mp3");
  EXPECT_THAT(listen(kSecond), testing::Each(0));

  device->set_suspended(false);
  // Ends the effects but not the music, so what is heard now is the music started during the
  // suspension.
  audio.stop_all();
  EXPECT_FALSE(is_silent()) << "the music";
}

TEST_F(SoundOutputTest, AnIdThatIsOverDoesNotReachTheNextSoundOfItsChannel) {
  Audio audio(*device, assets, *this);
  // The device is driven directly below, with ids chosen by the test, so both sounds are loaded
  // beforehand.
  audio.preload("tap.mp3");
  audio.preload(kSteadySound);
  device->start(SoundId{1}, "tap.mp3", AudioDevice::Playing::Once);
  listen(3 * kSecond);
  EXPECT_TRUE(device->is_over(SoundId{1}));

  device->start(SoundId{2}, kSteadySound, AudioDevice::Playing::Looped);
  // Late calls with the finished id must leave the sound that is playing now alone.
  device->set_paused(SoundId{1}, true);
  device->stop(SoundId{1});
  EXPECT_FALSE(is_silent());
}

TEST_F(SoundOutputTest, StreamedMusicLoopsAsSeamlesslyAsTheSameFileDecodedWhole) {
  constexpr std::size_t kSeveralRounds = 20 * kSecond;
  Audio audio(*device, assets, *this);
  audio.loop(kSteadySound);
  const Samples decoded_whole = listen_from_first_sound(kSeveralRounds);
  audio.stop_all();
  ASSERT_TRUE(is_silent());

  audio.play_music(kSteadySound);
  const Samples streamed = listen_from_first_sound(kSeveralRounds);
  const auto alike = [](int a, int b) { return std::abs(a - b) <= 2; };
  // The index of the first sample that differs by more than 2, or the full length if none does.
  EXPECT_EQ(std::ranges::mismatch(streamed, decoded_whole, alike).in1 - streamed.begin(),
            kSeveralRounds);
}

TEST_F(SoundOutputTest, BrokenFilesAreSilent) {
  const std::string good = assets.read("bgsound.mp3");
  const ScratchFolder folder;
  folder.write("empty.mp3", "");
  folder.write("text.mp3", std::string(5000, 'x'));
  folder.write("header_only.mp3", good.substr(0, 200));
  folder.write("picture.mp3", assets.read("main_Title.png").substr(0, 100));
  folder.write("good.mp3", good);
  const Assets broken(folder.path(), *this);
  Audio audio(*device, broken, *this);

  for (const char* name : {"empty.mp3", "text.mp3", "header_only.mp3", "picture.mp3", "no.mp3"}) {
    missing.clear();
    // Good music plays first, so silence afterwards shows that a broken file still replaces it.
    // The two reports come from `play_music` and `loop`.
    audio.play_music("good.mp3");
    audio.play_music(name);
    audio.loop(name);
    EXPECT_THAT(missing, testing::ElementsAre(name, name));
    EXPECT_TRUE(is_silent()) << name;
  }
}

}  // namespace
}  // namespace quillobar

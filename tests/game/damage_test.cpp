// Power cuts, damaged files and a host that talks nonsense.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "app/stagecraft.h"
#include "engine/scene/particles.h"
#include "engine/services/files.h"
#include "shell/play_counts.h"
#include "support/play_through.h"
#include "support/png_parts.h"
#include "support/scratch_folder.h"

namespace quillobar {
namespace {
namespace fs = std::filesystem;

/// Runs the game so that it saves on every frame, and writes to `ready` once it has begun to.
[[noreturn]] void save_for_ever(const fs::path& data, int ready) {
  PlayerOptions options = usual_options();
  options.data = data;
  Player game(options);
  for (bool first = true;; first = false) {
    // Changes a stored value on each frame; without a change there would be nothing to write.
    raisePlayCount(1);
    game.wait(Player::kFrame);
    // Sent after the first frame, so the reader knows that one raised count has been saved. _exit
    // ends the forked process without running the test program's own clean-up.
    if (first && write(ready, "!", 1) != 1) _exit(1);
  }
}

TEST(Damage, KilledWhileSavingTheStoreAlwaysLoadsAndNoCountGoesDown) {
  const ScratchFolder data;
  // A fixed seed gives the same sequence of numbers on every run, here and in the tests below.
  std::mt19937 dice(1);
  int count = 0;
  for (int kills = 0; kills < 200; ++kills) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) save_for_ever(data.path(), ends[1]);

    // With this end still open here, the read below would wait for ever if the game died before
    // writing; now it returns 0 instead.
    close(ends[1]);
    char ready = 0;
    EXPECT_EQ(read(ends[0], &ready, 1), 1);
    close(ends[0]);
    // 0 to 2999 microseconds, so that the kills fall at different points of a save.
    std::this_thread::sleep_for(1us * (dice() % 3000));
    kill(game, SIGKILL);
    // The killed game has to be gone before a Store is opened, because a folder in use is not
    // read.
    waitpid(game, nullptr, 0);

    // Strictly greater, as the game reports ready only after raising the count and running a
    // frame.
    ASSERT_GT(Store(data.path()).get_int("LevelPlay1"), count);
    count = Store(data.path()).get_int("LevelPlay1");
  }
  // Room for progress.json and one draft that a kill left behind.
  EXPECT_LE(std::distance(fs::directory_iterator(data.path()), {}), 2) << "drafts must not pile up";
}

/// Cut short, or with a few bytes changed, mostly near the start where the headers are.
std::string damaged(std::string file, std::mt19937& dice) {
  // A quarter of the files are cut short, possibly to nothing. The remainder needs a file that is
  // not empty.
  if (dice() % 4 == 0) return file.substr(0, dice() % file.size());
  constexpr std::string_view kNumeric = "0999.-e";
  for (auto changes = 1 + dice() % 6; changes > 0; --changes) {
    // Each change picks by a throw whether it may fall anywhere or within the first 600 bytes, or
    // the whole file if that is shorter.
    char& byte = file[dice() % (dice() % 2 ? file.size() : std::min(file.size(), 600UL))];
    // A digit becomes another character found in numbers, so text files often stay readable but
    // hold odd values. Other bytes become anything.
    byte = std::isdigit(static_cast<unsigned char>(byte)) ? kNumeric[dice() % kNumeric.size()]
                                                          : static_cast<char>(dice());
  }
  return file;
}

TEST(Damage, NoDamagedAssetCrashesOrHangsTheGame) {
  const ScratchFolder folder;
  for (const char* picture : {"particle_star.png", "particle_twinkle.png"}) {
    fs::copy(fs::path(QUILLOBAR_ASSETS) / picture, folder.path());
  }
  // SDL's dummy driver needs no sound hardware. It has to be chosen before the Player opens the
  // device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Player player(
      {.assets = folder.path(), .width = 96, .height = 128, .open_audio = open_sound_device});
  Node& layer = *stage().top()->children().front();

  std::mt19937 dice(1);
  for (int round = 0; round < 150; ++round) {
    const auto damaged_copy = [&](const std::string& asset) {
      // A name of its own for each round, so that nothing loaded under an earlier name can stand
      // in for the new damage.
      const std::string name = std::to_string(round) + asset;
      folder.write(name, damaged(read_file(fs::path(QUILLOBAR_ASSETS) / asset), dice));
      return name;
    };
    auto* shown = layer.add<Layer>({});
    shown->add_sprite(damaged_copy("Handpuppy.png"), kCentre, {.scale = 0.3});
    shown->add<Particles>(kCentre, {}, damaged_copy("okicon.plist"), kEndless);
    const std::string sound = damaged_copy("button_touch.mp3");
    audio().loop(sound);
    audio().play_music(sound);
    player.wait(0.3s);
    player.draw();
    shown->hide();
    audio().stop_all();
  }
}

TEST(Damage, ALevelPictureThatCannotBeDecodedIsNothingToTouch) {
  std::mt19937 dice(1);
  std::string garbage(20'000, '\0');
  std::ranges::generate(garbage, [&] { return static_cast<char>(dice()); });
  // As large as a picture may be, its box would cover the whole list.
  const std::string whole_chunks = png_file(2048, 2048, garbage);
  std::string changed = whole_chunks;
  // One bit in the middle of the file, which lies within the 20,000 bytes of garbage, so a
  // checksum no longer fits.
  changed[changed.size() / 2] ^= 0x01;

  struct Case {
    const char* damage;
    std::string picture;
    bool drawn;  // before the tap; if not, only the checksums can tell
  };
  for (const auto& [damage, picture, drawn] :
       {Case{"a byte changed", changed, false},
        Case{"no compressed picture in whole chunks", whole_chunks, true}}) {
    const ScratchFolder assets;
    for (const fs::directory_entry& asset : fs::directory_iterator(QUILLOBAR_ASSETS)) {
      fs::create_symlink(asset.path(), assets.path() / asset.path().filename());
    }
    // The link must go first, or the write would follow it into the real assets.
    fs::remove(assets.path() / "Level_Screen_8.png");
    assets.write("Level_Screen_8.png", picture);
    PlayerOptions options = usual_options();
    options.assets = assets.path();
    Child child(options);
    child.open_level_list();
    if (drawn) child.draw();
    // If the broken eighth picture took touches, its box would catch this tap and the first level
    // would not open.
    child.tap("Level_Screen_1.png");
    child.wait(0.5s);
    EXPECT_EQ(Child::scene_name(), "bag_pack_view") << damage;
    EXPECT_THAT(child.names_of(Event::Kind::Missing), ElementsAre("Level_Screen_8.png")) << damage;
  }
}

TEST(Damage, NoDamagedStoreKeepsTheGameFromItsFirstLevel) {
  const ScratchFolder data;
  PlayerOptions options = usual_options();
  options.data = data.path();
  // This Child ends with the statement, which leaves a sound file behind and the folder free for
  // the rounds below.
  Child(options).open_level(1);
  const std::string sound = read_file(data.path() / "progress.json");

  std::mt19937 dice(1);
  for (int round = 0; round < 60; ++round) {
    data.write("progress.json", damaged(sound, dice));
    Child child(options);
    child.open_level(1);
    EXPECT_EQ(Child::scene_name(), "bag_pack_view");
  }
}

TEST(Damage, ALevelCanBeFinishedWhateverTheHostAnswers) {
  // Both ends of the int range, a number far beyond it, bytes that are no text and a very long run
  // of digits. The length 3 is given because the zero byte would otherwise end the string.
  for (const std::string& nonsense :
       {std::string("2147483647"), std::string("-2147483648"), std::string("1e99"),
        std::string("\xff\0-", 3), std::string(100'000, '9')}) {
    PlayerOptions options = usual_options();
    options.answers.clear();
    for (const char* query :
         {"MoreCall", "Show_Level_call", "bannerHeight", "isIconLoaded", "isLoadinterstitialAd"}) {
      options.answers[query] = nonsense;
    }
    Child child(options);
    child.open_level(1);
    Autoplay(child).finish_level();
  }
}

}  // namespace
}  // namespace quillobar

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "engine/services/files.h"
#include "support/process.h"

namespace quillobar {
namespace {
using engine::read_file;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The program itself, with an empty script.
Process replay_with_assets(const std::filesystem::path& assets) {
  return Process(
      {"sh", "-c", R"(exec "$0" "$@" </dev/null)", QUILLOBAR_REPLAY, "--assets", assets});
}

TEST(ReplayProgram, RefusesInOneLineAnAssetFolderWithoutPictures) {
  const ScratchFolder home;
  home.write("bgsound.mp3", "a sound but no picture");
  for (const auto& assets : {home.path() / "nowhere", home.path(), home.path() / "bgsound.mp3"}) {
    Process replay = replay_with_assets(assets);
    EXPECT_EQ(replay.exit_status(), 2) << assets;
    EXPECT_THAT(
        replay.error_lines(),
        ElementsAre(AllOf(HasSubstr("no assets in " + assets.string()), HasSubstr("run make"))));
    EXPECT_THAT(replay.output(), IsEmpty());
  }

  Process replay = replay_with_assets(QUILLOBAR_ASSETS);
  EXPECT_EQ(replay.exit_status(), 0);
  EXPECT_THAT(replay.error_lines(), IsEmpty());
}

/// The program on that data folder, which reads its script from `input`: a file, or a pipe.
Process replay_on(const std::filesystem::path& data, const std::filesystem::path& input) {
  return Process({"SCRIPT=" + input.string(), "sh", "-c", R"(exec "$0" "$@" <"$SCRIPT")",
                  QUILLOBAR_REPLAY, "--assets", QUILLOBAR_ASSETS, "--data", data, "--answer",
                  "isLoadinterstitialAd=YES"});
}

TEST(ReplayProgram, OnAFolderInUsePlaysOnKeepsNothingThereAndSaysSo) {
  const ScratchFolder home;
  const std::filesystem::path data = home.path() / "data";
  const std::filesystem::path pipe = home.path() / "pipe";
  const std::filesystem::path to_the_menu = home.path() / "to the menu";
  home.write(to_the_menu.filename(), "wait 10\n");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

  // The first waits for more of its script, for as long as the pipe is open.
  Process first = replay_on(data, pipe);
  int script = -1;
  wait_until("the first to read", [&] {
    script = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    return script >= 0;
  });
  ASSERT_EQ(write(script, "wait 1\n", 7), 7);
  // Too soon for anything to be kept.
  wait_until("the first to play", [&] { return first.output().find("ok") != std::string::npos; });

  Process second = replay_on(data, to_the_menu);
  EXPECT_EQ(second.exit_status(), 0);
  EXPECT_THAT(second.error_lines(),
              ElementsAre(HasSubstr("the game is already running on " + data.string() +
                                    "; progress will not be kept")));
  EXPECT_THAT(second.output(), HasSubstr(R"("name":"main_screen")"));
  EXPECT_FALSE(std::filesystem::exists(data / "progress.json"));

  // Killed, the first cannot let go of the folder itself.
  first.kill();
  EXPECT_EQ(first.exit_status(), 128 + SIGKILL);
  close(script);
  Process third = replay_on(data, to_the_menu);
  EXPECT_EQ(third.exit_status(), 0);
  EXPECT_THAT(third.error_lines(), IsEmpty());
  EXPECT_THAT(read_file(data / "progress.json"), HasSubstr("FullADTimeCountKey"));
}

}  // namespace
}  // namespace quillobar

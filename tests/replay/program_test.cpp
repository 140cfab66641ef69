#include <gmock/gmock.h>

#include "support/process.h"

namespace quillobar {
namespace {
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

}  // namespace
}  // namespace quillobar

#include <gmock/gmock.h>

#include <csignal>

#include "app/stagecraft.h"
#include "desktop/virtual_desktop.h"
#include "engine/services/files.h"

namespace quillobar {
namespace {
namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Words = std::vector<std::string>;

// Neither point hits anything on the other's screen.
constexpr Vec2 kPlayButton{680, 346};
constexpr Vec2 kLevelPicture{218, 584};

/// Those that differ by more than a display of 16 bits can tell apart.
std::size_t pixels_apart(const VirtualDesktop::Picture& one, const VirtualDesktop::Picture& other) {
  constexpr int kPrecision = 12;  // 5 bits of a colour are steps of 8.2
  std::size_t apart = 0;
  for (std::size_t pixel = 0; pixel < one.size(); ++pixel) {
    for (std::size_t channel = 0; channel < one[pixel].size(); ++channel) {
      if (std::abs(one[pixel][channel] - other[pixel][channel]) > kPrecision) {
        ++apart;
        break;
      }
    }
  }
  return apart;
}

/// The real program, on a display of its own.
class ProgramTest : public testing::Test {
 protected:
  // The game's surface, once the window fills the desktop.
  static constexpr int kSurfaceWidth = VirtualDesktop::kHeight * 3 / 4;
  static constexpr int kLeftBar = (VirtualDesktop::kWidth - kSurfaceWidth) / 2;

  void start(const Words& settings = {}, const Words& flags = {}) {
    game.emplace(command(settings, flags));
  }

  Words command(const Words& settings = {}, const Words& flags = {}) const {
    Words command{"--chdir=/",
                  "--unset=WAYLAND_DISPLAY",
                  "--unset=XDG_RUNTIME_DIR",
                  "--unset=SDL_VIDEODRIVER",
                  desktop->setting(),
                  "SDL_AUDIODRIVER=dummy",
                  "LD_PRELOAD=" QUILLOBAR_KEEP_LIBRARIES,
                  "ASAN_OPTIONS=verify_asan_link_order=0:intercept_tls_get_addr=0",
                  "LSAN_OPTIONS=print_suppressions=0:suppressions='" QUILLOBAR_KNOWN_LEAKS "'",
                  "XDG_DATA_HOME=" + home.path().string()};
    command.insert(command.end(), settings.begin(), settings.end());
    command.push_back(QUILLOBAR_PROGRAM);
    command.insert(command.end(), flags.begin(), flags.end());
    return command;
  }

  /// For what needs the game to be running.
  void expect_soon(const std::string& what, const std::function<bool()>& happened) {
    wait_until(what, [&] {
      if (!game->has_ended()) return happened();
      throw std::runtime_error("the game ended before " + what + ": " +
                               testing::PrintToString(game->error_lines()));
    });
  }

  void wait_for_picture() {
    expect_soon("a picture", [&] {
      return !desktop->is_black_at(VirtualDesktop::kWidth / 2, VirtualDesktop::kHeight / 2);
    });
    window = desktop->xdotool({"search", "--name", "^Quillobar$"});
    desktop->xdotool({"windowfocus", "--sync", window});
  }

  void wait_for_menu() {
    wait_for_picture();
    expect_soon("the main menu", [&] { return has_stored("FullADTimeCountKey"); });
  }

  void fill_desktop() {
    desktop->xdotool({"windowmove", window, "0", "0", "windowsize", window,
                      std::to_string(VirtualDesktop::kWidth),
                      std::to_string(VirtualDesktop::kHeight)});
    expect_soon("the picture between two bars", [&] {
      return desktop->is_black_at(kLeftBar - 1, 2) && !desktop->is_black_at(kLeftBar, 2) &&
             !desktop->is_black_at(kLeftBar + kSurfaceWidth - 1, 2) &&
             desktop->is_black_at(kLeftBar + kSurfaceWidth, 2);
    });
  }

  /// From the main menu, by the clicks of a player, until the level's count is kept.
  void start_a_level() {
    expect_soon("a level's play count", [&] {
      click(kPlayButton);
      click(kLevelPicture);
      return has_stored("LevelPlay");
    });
  }

  void click(Vec2 point) {
    const Vec2 pixel = Vec2{point.x, kDesignSize.y - point.y} * (kSurfaceWidth / kDesignSize.x);
    desktop->xdotool({"mousemove", std::to_string(kLeftBar + static_cast<int>(pixel.x)),
                      std::to_string(static_cast<int>(pixel.y)), "click", "1"});
  }

  /// Repeatedly, because a window that has only just got the focus takes no key.
  int escape() {
    wait_until("Escape end the game", [&] {
      desktop->xdotool({"key", "Escape"});
      return game->has_ended();
    });
    return game->exit_status();
  }

  bool has_stored(std::string_view key) const {
    return read_file(home.path() / "quillobar/progress.json").find(key) != std::string::npos;
  }

  /// Ends the game, and puts a desktop of that depth in the place of the one before.
  void change_desktop(int depth) {
    game.reset();
    desktop.emplace(depth);
  }

  ScratchFolder home;
  std::optional<VirtualDesktop> desktop{std::in_place};
  std::optional<Process> game;
  std::string window;
};

TEST_F(ProgramTest, EscapeOnTheMainMenuEndsTheGame) {
  start();
  wait_for_menu();
  desktop->xdotool({"mousemove", "--window", window, "20", "20", "click", "1"});
  EXPECT_EQ(escape(), 0);
  EXPECT_THAT(game->error_lines(), IsEmpty());
}

TEST_F(ProgramTest, OtherKeysDoNothingAndClicksStartALevelInAResizedWindow) {
  start();
  wait_for_menu();
  desktop->xdotool({"key", "Return", "space", "alt+Tab", "alt+Escape"});
  fill_desktop();
  start_a_level();

  desktop->ask_to_close(window);
  EXPECT_EQ(game->exit_status(), 0);
}

// As when a launcher is clicked twice: the second window would open over the first, and the two
// games would each write what they hold.
TEST_F(ProgramTest, ASecondGameOnTheSameFolderEndsAtOnceAndOneThatWasKilledLeavesItFree) {
  const fs::path folder = home.path() / "quillobar";
  start();
  wait_for_menu();
  fill_desktop();
  const std::string kept = read_file(folder / "progress.json");

  Process second(command());
  EXPECT_EQ(second.exit_status(), 1);
  EXPECT_THAT(
      second.error_lines(),
      ElementsAre(HasSubstr("quillobar: the game is already running on " + folder.string())));
  EXPECT_EQ(read_file(folder / "progress.json"), kept);

  start_a_level();
  EXPECT_THAT(read_file(folder / "progress.json"),
              AllOf(HasSubstr("FirstTimeRateUs"), HasSubstr("FullADTimeCountKey")));

  game->kill();
  EXPECT_EQ(game->exit_status(), 128 + SIGKILL);
  fs::remove(folder / "progress.json");
  start();
  wait_for_menu();
  EXPECT_EQ(escape(), 0);
  EXPECT_THAT(game->error_lines(), IsEmpty());
}

// The game presents only frames that bring something new, so a window that has lost its pixels
// must be presented again.
TEST_F(ProgramTest, ShowsItsPictureAgainOnceUncovered) {
  start();
  wait_for_menu();
  desktop->cover_for_a_moment();
  expect_soon("the picture again",
              [&] { return !desktop->is_black_at(VirtualDesktop::kWidth / 2, 100); });
  game->terminate();
  EXPECT_EQ(game->exit_status(), 0);
}

// At 16 bits the display's own visual takes other pixels than the 8-8-8 ones that are drawn.
TEST_F(ProgramTest, ShowsOnADisplayOf16BitsThePictureOf24Bits) {
  const auto menu = [&] {
    fs::remove_all(home.path() / "quillobar");
    start();
    wait_for_menu();
    return desktop->picture();
  };
  const VirtualDesktop::Picture deep = menu();
  change_desktop(16);
  const VirtualDesktop::Picture shallow = menu();

  const std::size_t apart = pixels_apart(deep, shallow);
  // The button beats, and its bear hops, so not every pixel is caught at the same moment.
  EXPECT_LT(apart, deep.size() / 10) << "pixels apart";
}

TEST_F(ProgramTest, IsSilentWhileMinimisedAndEndsCleanlyWhenTerminatedThere) {
  const fs::path mix = home.path() / "mix.raw";
  const auto is_silent = [&] {
    constexpr std::size_t kOneSecond = 4 * 44'100;  // bytes
    return read_file(mix).ends_with(std::string(kOneSecond, '\0'));
  };
  start({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + mix.string()});
  wait_for_picture();

  desktop->xdotool({"windowunmap", window});
  expect_soon("silence", is_silent);
  desktop->xdotool({"windowmap", window});
  expect_soon("music again", std::not_fn(is_silent));
  desktop->xdotool({"windowunmap", window});
  expect_soon("silence again", is_silent);

  game->terminate();
  EXPECT_EQ(game->exit_status(), 0);
}

TEST_F(ProgramTest, WarnsOnceOfEachThingThatItPlaysOnWithout) {
  const fs::path assets = home.path() / "assets";
  fs::create_directory(assets);
  for (const fs::path& file : fs::directory_iterator(QUILLOBAR_ASSETS)) {
    fs::create_symlink(file, assets / file.filename());
  }
  fs::remove(assets / "Loading_vexmo.png");
  home.write("file", "no folder can be made in here");
  home.write("alsa.conf", "");

  start({"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + (home.path() / "alsa.conf").string()},
        {"--assets", assets, "--data", home.path() / "file/data"});
  wait_for_picture();
  expect_soon("three warnings", [&] { return game->error_lines().size() >= 3; });
  EXPECT_EQ(escape(), 0);
  EXPECT_THAT(game->error_lines(),
              ElementsAre(HasSubstr("no sound device"), HasSubstr("Loading_vexmo.png"),
                          HasSubstr("progress will not be kept")));
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
  const struct {
    Words settings;
    Words flags;
    const char* advice;
    const char* reason = "";  // what SDL said
  } cases[] = {
      {{"DISPLAY="}, {}, "from a graphical desktop", "(x11 not available)"},
      {{"SDL_VIDEODRIVER=offscreen"}, {}, "from a graphical desktop", "(SDL chose its offscreen"},
      {{"__EGL_VENDOR_LIBRARY_DIRS=/nowhere"}, {}, "no OpenGL ES 3.0"},
      {{"MESA_GLES_VERSION_OVERRIDE=2.0"}, {}, "no OpenGL ES 3.0"},
      {{}, {"--assets", home.path() / "nowhere"}, "run make"},
      {{}, {"--assets", home.path()}, "run make"},
      {{}, {"--fullscreen"}, "--help"},
      {{}, {"--data"}, "--help"},
  };
  for (const auto& [settings, flags, advice, reason] : cases) {
    start(settings, flags);
    EXPECT_THAT(game->exit_status(), testing::AnyOf(1, 2)) << advice;
    EXPECT_THAT(game->error_lines(), ElementsAre(AllOf(HasSubstr(advice), HasSubstr(reason))));
  }
}

TEST_F(ProgramTest, HelpNeedsNoDisplay) {
  start({"DISPLAY="}, {"--help"});
  EXPECT_EQ(game->exit_status(), 0);
  EXPECT_THAT(game->output(), HasSubstr("--data DIR"));
}

}  // namespace
}  // namespace quillobar

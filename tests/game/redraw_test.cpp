// Drawing only where a frame differs from the last one must show just what drawing all of it shows.
#include <GLES3/gl3.h>

#include <cstdlib>
#include <functional>

#include "engine/render/image_io.h"
#include "support/catalogues.h"
#include "support/play_through.h"
#include "support/shortcuts.h"

namespace engine {
void PrintTo(Surface surface, std::ostream* out) {
  *out << (surface == Surface::Kept ? "Kept" : "Unknown");
}
}  // namespace engine

namespace quillobar {
namespace {

std::string name_of(Surface surface) { return testing::PrintToString(surface); }

/// Draws every frame of a child's game where it differs from the last one. At each new scene, every
/// so often, and whenever asked, it checks that the surface then holds byte for byte what drawing
/// all of the frame gives.
class Guard {
 public:
  static constexpr int kEvery = 13;  // frames; prime, so as not to keep step with an animation

  Guard(Child& child, Surface surface) : child_(child), surface_(surface) {
    child_.after_frame = [this] { after_frame(); };
  }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  ~Guard() {
    child_.after_frame = nullptr;
    EXPECT_EQ(differences_, 0) << "of " << checks_ << " checks";
  }

  /// Compares what the frames drawn so far left on the surface with the last one drawn whole,
  /// apart, so that what is left over from one frame to the next can add up until the end. The
  /// nodes must be as they were drawn: no touch since the last frame.
  void check(const std::string& moment) {
    ++checks_;
    const Image drawn = Renderer::read_pixels(child_.viewport());
    const Image whole = child_.drawn_whole_apart(surface_);
    if (drawn.bytes == whole.bytes || ++differences_ > 1) return;

    const auto pixel =
        (std::ranges::mismatch(drawn.bytes, whole.bytes).in1 - drawn.bytes.begin()) / 4;
    const auto colour = [pixel](const Image& image) {
      const auto* rgba = &image.bytes[static_cast<std::size_t>(pixel) * 4];
      return std::to_string(rgba[0]) + ',' + std::to_string(rgba[1]) + ',' +
             std::to_string(rgba[2]) + ',' + std::to_string(rgba[3]);
    };
    const std::string scene = Player::scene_name();
    ADD_FAILURE() << "At " << child_.time().count() << " s, " << moment << " in " << scene
                  << " on a " << name_of(surface_) << " surface, the pixel at ("
                  << pixel % drawn.width << ", " << pixel / drawn.width << ") from the top left is "
                  << colour(drawn) << " where drawn whole it is " << colour(whole);
    if (const char* folder = std::getenv("QUILLOBAR_SHOTS")) {
      const std::filesystem::path stem =
          std::filesystem::path(folder) / ("redraw-" + scene + "-" + name_of(surface_));
      std::filesystem::create_directories(folder);
      write_png(drawn, stem.string() + "-drawn.png");
      write_png(whole, stem.string() + "-whole.png");
    }
  }
  /// Checks the next frame, once it is drawn.
  void check_next(std::string moment) { next_ = std::move(moment); }

  int checks() const { return checks_; }

 private:
  /// A surface that is not kept may hold anything at all when a frame is drawn on it.
  void spoil_surface() const {
    if (surface_ == Surface::Unknown && opened_) Renderer::clear_surface();
  }

  void after_frame() {
    spoil_surface();
    child_.draw(surface_);
    opened_ = true;
    const std::string scene = Player::scene_name();
    if (!next_.empty()) {
      check(std::exchange(next_, {}));
    } else if (scene != scene_) {
      check("as it comes up");
    } else if (++frames_ % kEvery == 0) {
      check("in play");
    }
    scene_ = scene;
  }

  Child& child_;
  Surface surface_;
  std::string scene_;
  std::string next_;
  bool opened_ = false;  // OpenGL, by the first draw
  int frames_ = 0;
  int checks_ = 0;
  int differences_ = 0;
};

struct Level {
  int number;
  Surface surface;

  friend std::ostream& operator<<(std::ostream& out, const Level& level) {
    return out << level.number << name_of(level.surface);
  }
};

class RedrawLevel : public testing::TestWithParam<Level> {
 protected:
  void TearDown() override { EXPECT_THAT(child.names_of(Event::Kind::Missing), IsEmpty()); }

  Child child;
};

// From the splash, the main menu and the level list, through the level to its level-complete view,
// and by Next and the loading screen into the next level, or the first again after the last.
TEST_P(RedrawLevel, PlayedThroughLooksAsIfDrawnWhole) {
  const auto [number, surface] = GetParam();
  child.answer("MoreCall(4)", "");  // the gate closes once a minute, as on the desktop
  const Guard guard(child, surface);
  child.open_level(number);
  ASSERT_EQ(Child::scene_name(), kActivities[number - 1]);
  Autoplay(child).play_on();
  EXPECT_EQ(Child::scene_name(), kActivities[number % kActivities.size()]);
  child.wait(2s);
  EXPECT_GT(guard.checks(), 100);
}

INSTANTIATE_TEST_SUITE_P(, RedrawLevel,
                         testing::Values(Level{1, Surface::Kept}, Level{2, Surface::Kept},
                                         Level{3, Surface::Kept}, Level{4, Surface::Kept},
                                         Level{5, Surface::Kept}, Level{6, Surface::Kept},
                                         Level{7, Surface::Kept}, Level{8, Surface::Kept},
                                         Level{1, Surface::Unknown}, Level{8, Surface::Unknown}),
                         testing::PrintToStringParamName());

class RedrawOn : public testing::TestWithParam<Surface> {
 protected:
  void TearDown() override { EXPECT_THAT(child.names_of(Event::Kind::Missing), IsEmpty()); }

  /// Plays on for that many of the routine's gestures.
  void play(int gestures) {
    for (int i = 0; i < gestures; ++i) autoplay.step();
  }

  Child child;
  Autoplay autoplay{child};
  Guard guard{child, GetParam()};
};

TEST_P(RedrawOn, ThePauseScreenAndTheQuitPopUpOverAnActivityAndFromTheirCarousels) {
  child.open_level(2);
  child.wait_for_hint();
  const Vec2 cap = Child::centre_of("mommy_check_up_cap.png");
  child.drag(cap, cap + Vec2{-30, 30});
  child.wait(0.6s);
  guard.check("while a tool flies home");

  child.tap("level_Button.png");
  ASSERT_EQ(Child::scene_name(), "Setting_screen");
  child.wait(0.6s);
  guard.check("while the pause screen's carousel scrolls in");
  child.wait(1s);
  child.down({484, 740});
  child.slide_to({284, 740});
  guard.check("while the carousel is dragged");
  child.up();
  child.wait(0.1s);
  guard.check("while the carousel coasts");
  child.wait(1.5s);
  child.tap("zq_setting_Resume.png");
  child.wait_for_scene("mommy_check_up");
  child.wait(0.5s);

  child.press_key();
  ASSERT_EQ(Child::scene_name(), "Exit_PopUp_Ad_View_New");
  child.wait(1.3s);
  child.down({484, 125});
  child.slide_to({284, 125});
  child.up();
  child.wait(0.1s);
  guard.check("while the carousel coasts");
  child.wait(1.5s);
  child.tap("Exit_No_New.png");
  child.wait_for_scene("mommy_check_up");
  child.wait(0.5s);

  child.tap("level_Button.png");
  child.wait(1.5s);
  pick_from_carousel(child, 5, {384, 740});
  EXPECT_EQ(Child::scene_name(), "decoration_view");
  child.wait(1s);
  child.press_key();
  child.wait(1s);
  pick_from_carousel(child, 3, {384, 125});
  EXPECT_EQ(Child::scene_name(), "baby_born_view");
  child.wait(1s);
}

TEST_P(RedrawOn, AWindowResizedMidLevel) {
  child.open_level(8);
  play(6);
  // As a window letterboxes the game: wider than it, half its size, and as it was.
  for (const Viewport viewport :
       {Viewport{84, 0, 600, 800}, Viewport{192, 256, 384, 512}, Viewport{0, 0, 768, 1024}}) {
    child.set_viewport(viewport);
    guard.check_next("after a resize to " + std::to_string(viewport.width) + " x " +
                     std::to_string(viewport.height));
    play(8);
  }
}

TEST_P(RedrawOn, AContextLostMidLevel) {
  child.open_level(3);
  play(6);
  for (int losses = 0; losses < 2; ++losses) {
    child.lose_context();
    guard.check_next("after the context was lost");
    play(8);
  }
}

// Each item worn changes what covers the baby, and so how the pictures under it are cut up.
TEST_P(RedrawOn, EveryItemOfTheDressUpWornInTurn) {
  constexpr std::array kTabs{Vec2{80, 417}, Vec2{74, 580}, Vec2{74, 715}};
  constexpr std::array kSlots{Vec2{688, 725}, Vec2{688, 615}, Vec2{688, 501}, Vec2{688, 390}};
  reach_dress_up(child);
  for (const Vec2 tab : kTabs) {
    child.tap(tab);
    child.wait(1.2s);
    for (int item = 1; item <= 8; ++item) {
      if (item == 5) {
        child.tap("arrow_down.png");
        child.wait(1.2s);
      }
      child.tap(kSlots[(item - 1) % 4]);
      child.wait(2.2s);
      guard.check_next("with item " + std::to_string(item) + " worn");
      child.wait(Player::kFrame);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, RedrawOn, testing::Values(Surface::Kept, Surface::Unknown),
                         testing::PrintToStringParamName());

// The other way round: a frame that looks as the last one did costs nothing, and one in which
// little moves costs little.
TEST(Redraw, AtRestNothingIsDrawnWhereNothingMovesAndLittleWhereLittleDoes) {
  struct Case {
    const char* what;
    std::function<void(Child&)> reach;
    int still_frames;  // at least, in a row
  };
  const std::vector<Case> cases{
      {"the hint hand, which rests between its strokes",
       [](Child& child) {
         child.open_level(2);
         child.wait_for_hint();
       },
       24},
      {"the badges on the pause screen's carousel, which turn every 0.2 s",
       [](Child& child) {
         child.open_level(2);
         child.tap("level_Button.png");
         child.wait(2s);
       },
       10},
  };
  for (const auto& [what, reach, still_frames] : cases) {
    SCOPED_TRACE(what);
    Child child;
    reach(child);
    child.draw();
    int still = 0;
    int longest_still = 0;
    int largest_damage = 0;  // pixels
    child.after_frame = [&] {
      const Drawn drawn = child.draw();
      still = drawn.changed ? 0 : still + 1;
      longest_still = std::max(longest_still, still);
      int damage = 0;
      for (const Viewport& box : drawn.damage) damage += box.width * box.height;
      largest_damage = std::max(largest_damage, damage);
    };
    child.wait(4s);
    child.after_frame = nullptr;
    EXPECT_GE(longest_still, still_frames);
    // What moves takes 140 x 112 pixels, or 340 x 53, in squares of 32 pixels: less than a
    // twentieth of the surface.
    EXPECT_LE(largest_damage, 768 * 1024 / 20);
  }
}

// The context's state is the game's, but a host, or a library of its own, may change it between
// frames: the game must draw just as it does on a context that nothing else touched.

GLuint buffer_of(GLenum target) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(target, buffer);
  glBufferData(target, 1024, nullptr, GL_STREAM_DRAW);
  return buffer;
}

struct Leftover {
  const char* name;
  void (*leave)();
};

// What an OpenGL ES 3.0 host may leave behind, each alone. Objects are left to the context.
const Leftover kLeftovers[] = {
    {"texture unit 1 active", [] { glActiveTexture(GL_TEXTURE1); }},
    {"the depth test on, over depths of 0",
     [] {
       glDepthMask(GL_TRUE);
       glClearDepthf(0);
       glClear(GL_DEPTH_BUFFER_BIT);
       glEnable(GL_DEPTH_TEST);
     }},
    {"the stencil test on, passing nothing",
     [] {
       glEnable(GL_STENCIL_TEST);
       glStencilFunc(GL_NEVER, 0, 0xFF);
       glStencilMask(0);
     }},
    {"a scissor of one pixel",
     [] {
       glEnable(GL_SCISSOR_TEST);
       glScissor(0, 0, 1, 1);
     }},
    {"a viewport of one pixel", [] { glViewport(0, 0, 1, 1); }},
    {"blending that subtracts", [] { glBlendEquation(GL_FUNC_REVERSE_SUBTRACT); }},
    {"blending by the constant colour",
     [] {
       glEnable(GL_BLEND);
       glBlendFunc(GL_CONSTANT_COLOR, GL_ZERO);
     }},
    {"no colour written", [] { glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE); }},
    {"both faces culled",
     [] {
       glEnable(GL_CULL_FACE);
       glCullFace(GL_FRONT_AND_BACK);
     }},
    {"the rasterizer discarding", [] { glEnable(GL_RASTERIZER_DISCARD); }},
    {"no program", [] { glUseProgram(0); }},
    {"a vertex array of its own",
     [] {
       GLuint array = 0;
       glGenVertexArrays(1, &array);
       glBindVertexArray(array);
       buffer_of(GL_ARRAY_BUFFER);
     }},
    {"rows unpacked a pixel long, after skipping some",
     [] {
       glPixelStorei(GL_UNPACK_ROW_LENGTH, 1);
       glPixelStorei(GL_UNPACK_SKIP_ROWS, 3);
       glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
     }},
    {"a buffer to unpack from", [] { buffer_of(GL_PIXEL_UNPACK_BUFFER); }},
    {"a buffer to pack into", [] { buffer_of(GL_PIXEL_PACK_BUFFER); }},
    {"no colour buffer to draw on",
     [] {
       const GLenum none = GL_NONE;
       glDrawBuffers(1, &none);
     }},
    {"no colour buffer to read", [] { glReadBuffer(GL_NONE); }},
};

class ContextState : public testing::TestWithParam<Surface> {
 protected:
  void TearDown() override { EXPECT_THAT(child.names_of(Event::Kind::Missing), IsEmpty()); }

  Child child;
};

// On the main menu, which moves in every frame. Each case starts from a fresh context, where the
// renderer is made after the host has had its way, and then draws whole, and in part.
TEST_P(ContextState, FramesLookAsOnAContextThatNothingElseTouched) {
  const Surface surface = GetParam();
  child.wait_for_scene("main_screen", 70s);
  child.wait(2s);
  for (const auto& [name, leave] : kLeftovers) {
    SCOPED_TRACE(name);
    child.lose_context();
    const Image clean = child.drawn_whole_apart(surface);
    leave();
    child.draw(surface);
    EXPECT_EQ(Renderer::read_pixels(child.viewport()).bytes, clean.bytes) << "the first frame";

    leave();
    child.draw_whole(surface);
    EXPECT_EQ(Renderer::read_pixels(child.viewport()).bytes, clean.bytes) << "drawn whole again";

    leave();
    child.wait(Player::kFrame);
    EXPECT_TRUE(child.draw(surface).changed);
    EXPECT_EQ(Renderer::read_pixels(child.viewport()).bytes, child.drawn_whole_apart(surface).bytes)
        << "what changed";
  }
}

INSTANTIATE_TEST_SUITE_P(, ContextState, testing::Values(Surface::Kept, Surface::Unknown),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quillobar

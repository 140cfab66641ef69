// What the renderer does at rest and in play, counted where timing would not repeat: a screen at
// rest must not take and drop what it keeps again and again, nor copy the whole surface for a
// frame with nothing new.
#include <cstdio>
#include <limits>

#include "support/play_through.h"
#include "support/screens.h"
#include "support/shortcuts.h"

namespace quillobar {
namespace {

constexpr int kMinute = 3600;       // frames
constexpr int kFewestAtRest = 180;  // the splash and the loading screen move on by themselves
constexpr double kSurface = 768.0 * 1024;

/// As the desktop host draws: on a surface that keeps its pixels, or on one that keeps nothing and
/// is not swapped after a frame with nothing new.
constexpr Surface kKept{.age = 1, .skips_unchanged = true};
constexpr Surface kUnknown{.age = 0, .skips_unchanged = true};

/// What a minute of frames costs.
struct PerMinute {
  double draw_calls = 0;
  double surfaces = 0;  // pixels drawn, in whole surfaces of 768 x 1024
  double copies = 0;    // of the renderer's own buffer over the whole surface
  double taken = 0;     // backdrops
  double dropped = 0;

  friend std::ostream& operator<<(std::ostream& out, const PerMinute& figures) {
    return out << figures.draw_calls << " draw calls, " << figures.surfaces << " surfaces, "
               << figures.copies << " copies, " << figures.taken << " backdrops taken and "
               << figures.dropped << " dropped";
  }
};

/// Draws every frame of the child's game as a host does, and counts what that costs from start(),
/// for as long as the scene that was on top then stays, if asked.
class Counter {
 public:
  Counter(Child& child, Surface surface) : child_(child), surface_(surface) {
    child_.after_frame = [this] { after_frame(); };
  }
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;
  ~Counter() { child_.after_frame = nullptr; }

  void start(bool while_the_scene_stays) {
    scene_ = while_the_scene_stays ? Child::scene_name() : "";
    start_ = last_ = child_.counts();
    frames_ = changed_ = 0;
  }
  /// Whether the scene that was on top at the start still is.
  bool stays() const { return scene_.empty() || Child::scene_name() == scene_; }
  int frames() const { return frames_; }
  int changed() const { return changed_; }
  long copies() const { return last_.copies - start_.copies; }
  long backdrops_taken() const { return last_.backdrops_taken - start_.backdrops_taken; }
  long backdrops_dropped() const { return last_.backdrops_dropped - start_.backdrops_dropped; }
  PerMinute per_minute() const {
    const double minutes = frames_ / double{kMinute};
    return {.draw_calls = static_cast<double>(last_.draw_calls - start_.draw_calls) / minutes,
            .surfaces = static_cast<double>(last_.pixels - start_.pixels) / kSurface / minutes,
            .copies = static_cast<double>(copies()) / minutes,
            .taken = static_cast<double>(last_.backdrops_taken - start_.backdrops_taken) / minutes,
            .dropped =
                static_cast<double>(last_.backdrops_dropped - start_.backdrops_dropped) / minutes};
  }

 private:
  void after_frame() {
    if (!stays()) return;  // and this frame, which shows the next scene, is not counted
    changed_ += child_.draw(surface_).changed ? 1 : 0;
    ++frames_;
    last_ = child_.counts();
  }

  Child& child_;
  Surface surface_;
  std::string scene_;
  RenderCounts start_;
  RenderCounts last_;
  int frames_ = 0;
  int changed_ = 0;
};

std::string name_of(Surface surface) { return surface.is_kept() ? "Kept" : "Unknown"; }

/// The figures below are today's: each is held to half as much again. Counts repeat exactly, so
/// the margin is room for the renderer to cut its boxes otherwise, not for chance; a frame drawn
/// whole, a copy for every frame or a backdrop taken again and again costs several times as much.
constexpr double kMargin = 1.5;
/// Of a screen at rest, over the minute or as long as it stays: today one at most, on the splash,
/// the pause screen, the quit pop-up and in level 8, and one more is the margin. A renderer that
/// takes one that does not last again and again took 74 on the main menu and 65 on the level list.
constexpr long kBackdropsAtRest = 2;

/// A screen at rest, or a level played through, and what a minute of it cost: on both surfaces
/// alike but for the copies, of which the kept surface needs none.
struct Row {
  const char* what;
  PerMinute today;

  friend std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.what; }
};

struct Case {
  Row row;
  Surface surface;

  friend std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.row.what << (c.surface.is_kept() ? " on a kept" : " on an unknown")
               << " surface";
  }
};

std::vector<Case> on_both_surfaces(std::initializer_list<Row> rows) {
  std::vector<Case> cases;
  for (const Row& row : rows) {
    for (const Surface surface : {kKept, kUnknown}) cases.push_back({row, surface});
  }
  return cases;
}

std::string case_name(const testing::TestParamInfo<Case>& info) {
  std::string name = info.param.row.what;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name + '_' + name_of(info.param.surface);
}

/// Holds each figure of a minute to today's, and says what was measured, to set them by.
void expect_within(const std::string& what, const Counter& counter, const PerMinute& today,
                   Surface surface) {
  const PerMinute measured = counter.per_minute();
  std::printf(
      "%s on %s: %.0f draw calls, %.1f surfaces, %.0f copies, %.1f taken, %.1f dropped "
      "a minute (%d frames, %d changed)\n",
      what.c_str(), name_of(surface).c_str(), measured.draw_calls, measured.surfaces,
      measured.copies, measured.taken, measured.dropped, counter.frames(), counter.changed());
  // A kept surface holds the last frame already; a host that skips the swap of a frame with
  // nothing new shows that frame still.
  EXPECT_LE(counter.copies(), surface.is_kept() ? 0 : counter.changed()) << measured;
  EXPECT_LE(measured.draw_calls, today.draw_calls * kMargin) << measured;
  EXPECT_LE(measured.surfaces, today.surfaces * kMargin) << measured;
  EXPECT_LE(measured.copies, today.copies * kMargin) << measured;
  EXPECT_LE(measured.taken, today.taken * kMargin) << measured;
  EXPECT_LE(measured.dropped, today.dropped * kMargin) << measured;
}

// Over a minute of frames once the screen has come to rest, or as many as it stays. Backdrops are
// held to kBackdropsAtRest instead.
const auto kAtRest = on_both_surfaces(
    {Row{"splash", {.draw_calls = 18616, .surfaces = 302.3, .copies = 3258}},
     Row{"main menu", {.draw_calls = 21600, .surfaces = 2151.6, .copies = 3600}},
     Row{"level list", {.draw_calls = 22775, .surfaces = 327.5, .copies = 3600}},
     Row{"pause screen", {.draw_calls = 1019, .surfaces = 10.6, .copies = 300}},
     Row{"quit pop-up", {.draw_calls = 1333, .surfaces = 18.0, .copies = 300}},
     Row{"loading screen", {.draw_calls = 15885, .surfaces = 255.5, .copies = 3600}},
     Row{"level 1", {.draw_calls = 7200, .surfaces = 169.0, .copies = 3600}},
     Row{"level 2", {.draw_calls = 2831, .surfaces = 68.3, .copies = 1427}},
     Row{"level 3", {.draw_calls = 2831, .surfaces = 70.4, .copies = 1427}},
     Row{"level 4", {.draw_calls = 2831, .surfaces = 70.0, .copies = 1427}},
     Row{"level 4, the baby", {.draw_calls = 2831, .surfaces = 70.0, .copies = 1427}},
     Row{"level 5", {.draw_calls = 2831, .surfaces = 71.6, .copies = 1427}},
     Row{"level 6", {.draw_calls = 7200, .surfaces = 127.8, .copies = 3600}},
     Row{"level 7", {.draw_calls = 7200, .surfaces = 128.6, .copies = 3600}},
     Row{"level 8", {.draw_calls = 2907, .surfaces = 74.4, .copies = 1426}},
     // Nothing moves: once it has settled, nothing is drawn and nothing copied.
     Row{"task-complete view", {}},
     Row{"level-complete view", {.draw_calls = 41288, .surfaces = 5028.0, .copies = 3600}}});

// From the level's first frame, played through by its routine, to the next level's.
const auto kInPlay = on_both_surfaces({Row{"level 1", {47745, 739.3, 2745, 6.3, 6.3}},
                                       Row{"level 2", {34981, 584.6, 2150, 4.1, 4.1}},
                                       Row{"level 3", {46016, 1002.0, 2984, 5.4, 5.4}},
                                       Row{"level 4", {117898, 1279.1, 2990, 2.9, 2.9}},
                                       Row{"level 5", {58509, 942.5, 2882, 2.2, 2.2}},
                                       Row{"level 6", {93728, 1484.8, 3118, 4.8, 4.8}},
                                       Row{"level 7", {35902, 411.7, 2216, 5.2, 5.2}},
                                       Row{"level 8", {42624, 807.8, 2999, 2.7, 2.7}}});

class Counts : public testing::TestWithParam<Case> {
 protected:
  void TearDown() override { EXPECT_THAT(child.names_of(Event::Kind::Missing), IsEmpty()); }

  const Row& row = GetParam().row;
  const Surface surface = GetParam().surface;
  Child child;
};

class AtRest : public Counts {};
class InPlay : public Counts {};

TEST_P(AtRest, AMinuteCostsNoMoreThanToday) {
  const std::vector<Screen> screens = every_screen();
  const auto screen = std::ranges::find(screens, std::string(row.what), &Screen::name);
  ASSERT_NE(screen, screens.end());
  Counter counter(child, surface);
  bring_to_rest(*screen, [this](Seconds time) { child.wait(time); });
  counter.start(true);
  while (counter.frames() < kMinute && counter.stays()) child.wait(Player::kFrame);
  EXPECT_GE(counter.frames(), kFewestAtRest);
  PerMinute today = row.today;
  today.taken = today.dropped = std::numeric_limits<double>::infinity();  // held to a count here
  expect_within(std::string(row.what) + " at rest", counter, today, surface);
  EXPECT_LE(counter.backdrops_taken(), kBackdropsAtRest);
  EXPECT_LE(counter.backdrops_dropped(), kBackdropsAtRest);
}

TEST_P(InPlay, AMinuteCostsNoMoreThanToday) {
  const int level = row.what[std::string_view(row.what).size() - 1] - '0';
  child.answer("MoreCall(4)", "");  // the gate closes once a minute, as on the desktop
  Counter counter(child, surface);
  child.open_level(level);
  ASSERT_EQ(Child::scene_name(), kActivities[level - 1]);
  counter.start(false);
  Autoplay(child).play_on();
  EXPECT_EQ(Child::scene_name(), kActivities[level % kActivities.size()]);
  expect_within(std::string(row.what) + " played through", counter, row.today, surface);
}

INSTANTIATE_TEST_SUITE_P(, AtRest, testing::ValuesIn(kAtRest), case_name);
INSTANTIATE_TEST_SUITE_P(, InPlay, testing::ValuesIn(kInPlay), case_name);

}  // namespace
}  // namespace quillobar

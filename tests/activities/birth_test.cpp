/*
 * Plays level 3 with simulated touches and checks that repeated taps, dropped tools and an early
 * exit do no harm. A step in the long test usually has the hint checked, the tool dropped once and
 * then carried to its target, with a picture taken at each stage. The labour that follows runs by
 * itself, so it is checked against the clock, counted from the tap that starts it. The two tests
 * after that interrupt the scene at awkward moments.
 */
#include "app/stagecraft.h"
#include "support/play_through.h"

namespace quillobar {
namespace {

constexpr Vec2 kArm{168, 380};
constexpr Vec2 kBelly{400, 490};
// Far enough to count as a move, but too short to bring a tool to its target.
constexpr Vec2 kLittleWay{150, 30};

class BirthPlay : public PlayThrough {
 protected:
  /// Waits for the hand to point at a tool, and lets that go too early once.
  void fumble(std::string_view handle) {
    child.wait_for_hint();
    EXPECT_TRUE(Child::sprite(handle).box().contains(fingertip())) << handle;
    snapshot(next_name(handle));
    let_go_too_early(handle, kLittleWay);
  }

  /// Then carries it to `to`, and gives it a moment there.
  void use(std::string_view handle, Vec2 to) {
    fumble(handle);
    // Counted after the fumble, which is a return of its own; the real use must not add another.
    const int returns = child.times_heard("return_tool.mp3");
    child.down(Child::centre_of(handle));
    child.move(Child::centre_of(handle) + kLittleWay);
    snapshot(next_name("held"));
    child.slide_to(to);
    child.up();
    EXPECT_EQ(child.times_heard("return_tool.mp3"), returns) << handle;
    child.wait(0.55s);
    snapshot(next_name("at-work"));
  }

  /// Taps where the hand points, twice in one frame.
  void tap_as_hinted() {
    child.wait_for_hint();
    snapshot(next_name("tap"));
    const Vec2 point = fingertip();
    // Both taps land before the scene can move on, so the second shows whether a step guards
    // itself against being started twice.
    child.tap(point);
    child.tap(point);
  }

  // Without a hint the point lies far off, so a check against a tool's box fails.
  static Vec2 fingertip() { return Child::fingertip().value_or(kFarAway); }

  std::string next_name(std::string_view what) {
    // The number rises first and the ending is cut off: the first call, for "nedal.png", gives
    // "3-birth-10-nedal", and the next, for "held", gives "3-birth-11-held".
    return "3-birth-" + std::to_string(++shots_) + "-" +
           std::string(what.substr(0, what.find('.')));
  }

 private:
  int shots_ = 9;  // two digits, so that the files sort
};
INSTANTIATE_TEST_SUITE_P(, BirthPlay, kAllConditions);

TEST_P(BirthPlay, FromTheNeedleToTheLevelCompleteViewWithEveryTapRepeated) {
  child.open_level(3);
  use("nedal.png", kArm);
  use("bandaid_panel.png", kArm);

  use("Injection_panel.png", {510, 570});
  tap_as_hinted();
  child.wait(1.2s);
  // A third tap, after the injection has run, must not start it again either.
  child.tap("Injection_use_2.png");
  EXPECT_EQ(child.times_heard("injection_levels.mp3"), 1);

  use("baby_born_mask_panel.png", {354, 758});
  use("baby_born_cloth_panel.png", kBelly);
  const int swishes = child.times_heard("panel_come.mp3");
  tap_as_hinted();
  child.wait(0.4s);
  snapshot(next_name("zoom"));
  child.tap(kBelly);
  // Three taps in all, two at once and one during the zoom, may add just one swish.
  EXPECT_EQ(child.times_heard("panel_come.mp3"), swishes + 1);

  // These two work with their tips, which lie well away from the finger.
  use("maker_panel.png", {312, 440});
  EXPECT_FALSE(Child::sees("baby_born_mask_use.png"));
  use("scalpel_panel.png", {120, 400});

  use("tongs_use.png", kBelly);
  const int clicks = child.times_heard("button_touch.mp3");
  tap_as_hinted();
  child.wait(0.5s);
  child.tap("tongs_use.png");
  EXPECT_EQ(child.times_heard("button_touch.mp3"), clicks + 1);
  EXPECT_FALSE(Child::sees("cut_2.png"));

  use("cuter_use_l.png", {373, 515});
  use("cuter_use_r.png", {404, 455});

  // The labour, timed from its tap.
  tap_as_hinted();
  const Seconds start = child.time();
  // Gives the moment of an event in seconds since the tap, not since the previous check, so the
  // times below can be read as one schedule.
  const auto when = [&](const std::function<bool()>& happened) {
    child.wait_until(happened);
    return child.time() - start;
  };
  child.wait(1.5s);
  snapshot(next_name("pulled"));
  // Tapped twice, pulled once: moves add up, so a second pull would take them twice as far.
  EXPECT_THAT(Child::centre_of("cuter_use_l.png"), IsAt(307.2, 516.51));
  EXPECT_THAT(Child::centre_of("cuter_use_r.png"), IsAt(470.4, 449.8));
  EXPECT_THAT(when([] { return Child::sees("baby_born_black_bg.png"); }), IsAbout(2s));
  child.wait(2s);
  snapshot(next_name("labour"));
  EXPECT_THAT(Child::loops(), ElementsAre("KWQ-clock-tick.mp3", "crying-18.mp3"));
  EXPECT_NEAR(Child::centre_of("watch.png").x, 307.2, 0.1);
  // The loops fall silent at 7 seconds and start again half a second later, so both edges are
  // checked.
  EXPECT_THAT(when([] { return Child::loops().empty(); }), IsAbout(7s));
  EXPECT_THAT(when([] { return !Child::loops().empty(); }), IsAbout(7.5s));
  child.wait(2s);
  snapshot(next_name("baby"));
  // Taps the belly at each check while it waits: impatient tapping must neither hurry the scene
  // nor disturb it, and the cloth still comes at 9.6 seconds.
  EXPECT_THAT(when([&] {
                child.tap(kBelly);
                return Child::sees("baby_born_cloth_l.png");
              }),
              IsAbout(9.6s));
  EXPECT_THAT(Child::loops(), IsEmpty());
  EXPECT_FALSE(Child::sees("watch.png"));

  tap_as_hinted();
  EXPECT_TRUE(Child::sees("baby_born_Cloth6.png"));
  tap_as_hinted();
  child.wait(1.5s);
  snapshot(next_name("finale"));
  EXPECT_TRUE(Child::sees("baby_born_Cloth4.png"));

  EXPECT_THAT(child.wait_until(Child::sees_level_complete), IsAbout(0.1s + 3.3s));
  EXPECT_EQ(child.times_heard("cheer.mp3"), 1);
}

TEST(Birth, LeavingDuringTheLabourLeavesNothingPlaying) {
  Child child;
  child.open_level(3);
  Autoplay(child).step_until([] { return !Child::loops().empty(); });
  child.tap("level_Button.png");
  child.wait(2s);
  child.tap("zq_setting_Home.png");
  child.wait_for_scene("main_screen");
  // A loop that was merely paused on leaving would start again here and be found below.
  audio().resume_all();
  // Longer than the 9.6 seconds of the labour, so a sound that was still due from it would be
  // heard by now.
  child.wait(10s);
  EXPECT_THAT(Child::loops(), IsEmpty());
  EXPECT_EQ(child.times_heard("laughs-50.mp3"), 0);
}

TEST(Birth, TongsCaughtWhileTheySlideInStayWhereTheyArePut) {
  Child child;
  child.open_level(3);
  Autoplay(child).step_until([&] { return child.times_heard("marker.mp3") == 2; });
  // The centre has just come into view, so the tongs are still on their way in when the finger
  // catches them.
  child.wait_until([] { return Child::centre_of("tongs_use.png").y > 0; });
  child.down(Child::centre_of("tongs_use.png"));
  child.move(kBelly);
  child.up();
  child.wait(1s);
  // A second later the slide would have ended; had it gone on, it would have carried the tongs
  // away from where they were put.
  EXPECT_THAT(Child::centre_of("tongs_use.png"), IsAt(550.8, 478.65));
  EXPECT_TRUE(Child::sprite("tongs_use.png").box().contains(Child::fingertip().value_or(Vec2{})));
}

TEST(Birth, ItsRoutineFinishesIt) {
  Child child(usual_options(Gate::Closed));
  child.open_level(3);
  Autoplay(child).finish_level();
}

}  // namespace
}  // namespace quillobar

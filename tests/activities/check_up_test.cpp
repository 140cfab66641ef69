/*
 * Plays the check-up of level 2 with simulated touches, from the cap to the scan, and checks the
 * pictures, readings and sounds of each instrument. The long test does as the hint shows, while
 * the others count moves one by one to pin down where the gel and the scan change and end. They
 * rely on the scene keeping the progress of an instrument that is let go. Sounds are counted from
 * the last call that forgets events, so such a call has to come before the part that is being
 * counted.
 */
#include <set>

#include "app/stagecraft.h"
#include "engine/scene/label.h"
#include "support/play_through.h"
#include "support/shortcuts.h"

namespace quillobar {
namespace {

constexpr Vec2 kThermometerInMouth{551, 620};
constexpr Vec2 kBelly{440, 250};

// The whole text has to match, and the label must be in view: one that is hidden or still holds
// another value does not count.
bool reads(std::string_view text) {
  return std::ranges::any_of(Child::all<Label>(), [text](const Label* label) {
    return label->text() == text && Child::sees(*label);
  });
}

class CheckUpPlay : public PlayThrough {
 protected:
  /// Waits until the hand points at the instrument and it can be taken, and drops it once.
  void begin_with(std::string_view handle) {
    child.wait_for_hint();
    child.wait(2s);  // the hand may come while the last instrument is still at work
    let_go_too_early(handle, {-30, 30});
  }

  /// Does as the hand does, from the start of its way to the end, and keeps the finger down.
  void follow_hint() { child.slide_to(child.take_what_the_hint_shows()); }

  /// Sets an instrument down and taps it, all as the hand shows.
  void place_and_tap(const std::string& shot) {
    follow_hint();
    child.up();
    child.wait_for_hint();
    snapshot(shot);
    const Vec2 spot = Child::fingertip().value_or(Vec2{});
    child.tap(spot);
    child.tap(spot);  // counts once
  }
};
INSTANTIATE_TEST_SUITE_P(, CheckUpPlay, kAllConditions);

TEST_P(CheckUpPlay, FromTheCapToTheLevelCompleteView) {
  child.open_level(2);
  child.wait_for_hint();
  snapshot("2-check-up-01-cap");
  begin_with("mommy_check_up_cap.png");
  follow_hint();
  child.up();
  child.wait(0.3s);
  snapshot("2-check-up-02-gown");
  EXPECT_TRUE(Child::sees("Cap-Use.png") && Child::sees("Cloth-Use.png"));
  EXPECT_FALSE(Child::sees("mommy_check_up_hair.png"));

  // It is the tip that must reach the mouth, not the finger.
  begin_with("thermometer_thumb.png");
  follow_hint();
  snapshot("2-check-up-03-thermometer-carried");
  // The hint's own end does not start the reading; that takes the move to the mouth that comes
  // next.
  EXPECT_FALSE(reads("°C"));
  child.move(kThermometerInMouth);
  child.up();
  // The display counts up to 88 in steps of 0.03 seconds, and 88 * 0.03 = 2.64.
  EXPECT_THAT(child.wait_until([] { return reads("88"); }), IsAbout(2.64s));
  child.wait(0.25s);
  snapshot("2-check-up-04-thermometer");
  EXPECT_TRUE(reads("88") && reads("°C"));
  EXPECT_THAT(Child::loops(), ElementsAre("targetDetected.mp3"));

  begin_with("Stethoscope_Penal.png");
  follow_hint();
  child.up();
  child.wait(1s);
  snapshot("2-check-up-05-stethoscope");
  EXPECT_THAT(Child::loops(), ElementsAre("steotscope_heart_beat.mp3"));

  begin_with("Measure-Tap_Penal.png");
  place_and_tap("2-check-up-06-tape-below");
  child.wait(1s);
  snapshot("2-check-up-07-tape-up");
  EXPECT_TRUE(Child::sees("vertical_4.png") && reads("WIDTH=4.1cm"));

  // The same tape is used a second time, now across, and its new reading has to take the place of
  // the first.
  begin_with("Measure-Tap_Penal.png");
  place_and_tap("2-check-up-08-tape-beside");
  child.wait(1s);
  snapshot("2-check-up-09-tape-across");
  EXPECT_TRUE(Child::sees("horizontal_4.png") && reads("HEIGHT=4.5cm"));
  EXPECT_FALSE(reads("WIDTH=4.1cm"));

  begin_with("BP-tool-Penal.png");
  EXPECT_EQ(child.times_heard("tap.mp3"), 4);
  place_and_tap("2-check-up-10-cuff");
  child.wait(0.5s);
  snapshot("2-check-up-11-pumping");
  EXPECT_TRUE(Child::sees("1-BP-Tool-Use-Press.png"));
  EXPECT_EQ(child.times_heard("blood_pressure_pumping.mp3"), 1);

  begin_with("Gel-on-Table.png");
  follow_hint();
  // The gel changes its picture at 110 and 210 moves and is finished at 245. Rubbing 90 at a time
  // shows the first picture at 90 and the second at 180, and the last 90 go past the end.
  for (const std::string stage : {"12-gel-squiggle", "13-gel-smear"}) {
    child.rub({470, 330}, 90);
    snapshot("2-check-up-" + stage);
  }
  child.rub(kBelly, 90);
  child.up();

  begin_with("Tool-on-Penal.png");
  place_and_tap("2-check-up-14-scanner");
  EXPECT_EQ(child.times_heard("light.mp3"), 1);
  follow_hint();
  snapshot("2-check-up-15-scan");
  // One move for each check, so the rubbing stops as soon as the bright picture appears.
  child.wait_until([this] {
    child.rub(kBelly, 1);
    return Child::sees("Baby-Normal-View.png");
  });
  child.up();
  child.wait(1.2s);
  snapshot("2-check-up-16-finale");

  EXPECT_THAT(child.wait_until(Child::sees_level_complete), IsAbout(0.3s + 3.3s));
  snapshot("2-check-up-17-complete");
  // Each instrument has to be back on its panel at the end, although it was out of its place while
  // in use.
  for (const char* shelved : {"thermometer_thumb.png", "Stethoscope_Penal.png",
                              "Measure-Tap_Penal.png", "BP-tool-Penal.png", "Tool-on-Penal.png"}) {
    EXPECT_TRUE(Child::sees(shelved)) << shelved;
  }
  EXPECT_THAT(Child::centre_of("Gel-on-Table.png"), IsAt(751.2, 604.85));
  EXPECT_THAT(Child::loops(), IsEmpty());
}

TEST(CheckUp, TheTemperatureEndsBeforeItsUnitAtEveryReading) {
  Child child;
  child.open_level(2);
  child.wait_for_hint();
  child.slide_to(child.take_what_the_hint_shows());
  child.up();
  child.wait_for_hint();
  child.down(Child::centre_of("thermometer_thumb.png"));
  child.move(kThermometerInMouth);
  child.up();

  const auto& labels = Child::sprite("Thermo-Meter_Use.png").children();
  // The casts below depend on this count and order: the number is the first child and the unit the
  // second. A child that is no label would make the cast throw.
  ASSERT_EQ(labels.size(), 2);
  const auto& number = dynamic_cast<const Label&>(*labels[0]);
  const auto& unit = dynamic_cast<const Label&>(*labels[1]);
  ASSERT_EQ(unit.text(), "°C");
  std::set<std::string> seen;
  // Looks at the label on each check until the last reading, collecting the values so that a
  // skipped one can be found afterwards.
  child.wait_until([&] {
    seen.insert(number.text());
    // Text starts at the left of a label's box, and a label without a box is as wide as its text.
    const float end = number.box().left + Label(number.text(), {kLabelFont, 35}).size().x;
    EXPECT_LE(end, unit.box().left) << number.text();
    EXPECT_EQ(number.box().top, unit.box().top) << number.text();
    return number.text() == "88";
  });
  EXPECT_THAT(unit.position(), IsAt(435, -35));
  // Had the display jumped over a value, the width of that reading would never have been checked.
  for (int reading = 1; reading <= 88; ++reading) {
    EXPECT_TRUE(seen.contains(std::to_string(reading))) << reading;
  }
}

TEST(CheckUp, TheGelTakes245MovesOnTheBellyAndKeepsThemWhenLetGo) {
  Child child;
  play_check_up_until_seen(child, "1-BP-Tool-Use-Press.png");
  // The play up to here made the same sounds, which must not enter the counts at the end.
  child.forget_events();

  struct Spell {
    int moves;
    const char* picture;
    int opacity;
  };
  // The opacity equals the moves made so far: 109, 110, 209, 210 and 244. The spells stop just
  // before and just after each change of picture, and the 245th move ends the gel by jumping to
  // 255.
  for (const auto& [moves, picture, opacity] :
       {Spell{109, "Gel-1-_Use.png", 109}, Spell{1, "Gel-2_Use.png", 110},
        Spell{99, "Gel-2_Use.png", 209}, Spell{1, "Gel-3_USe.png", 210},
        Spell{34, "Gel-3_USe.png", 244}, Spell{1, "Gel-3_USe.png", 255}}) {
    child.down(Child::centre_of("Gel-on-Table.png"));
    // Five moves beside the belly, which must not count, or the opacities below would be five too
    // high.
    child.rub({700, 600}, 5);
    EXPECT_THAT(Child::loops(), IsEmpty()) << "it is silent until it meets the belly";
    child.rub(kBelly, moves);
    EXPECT_EQ(Child::sprite(picture).opacity(), opacity);
    // The rubbing sound runs while the gel is unfinished and stops with the move that completes
    // it, before the finger is lifted.
    EXPECT_EQ(Child::loops().size(), opacity < 255 ? 1 : 0);
    child.up();
    child.wait(0.7s);
  }
  EXPECT_EQ(child.times_heard("coloring_selected.mp3"), 1);
  // Six spells but five returns: the last lift comes after the gel is finished.
  EXPECT_EQ(child.times_heard("return_tool.mp3"), 5);
}

TEST(CheckUp, TheScanStaysOnTheBellyAndEndsOnceAtThe150thMove) {
  Child child;
  play_check_up_until_seen(child, "Baby-Dark-View.png");

  child.down(Child::centre_of("Tools-Use.png"));
  child.move({700, 700});
  // The finger goes far past the belly, but the scanner stops at the upper right corner of its
  // range, and with the next move at the lower left one.
  EXPECT_THAT(Child::centre_of("Tools-Use.png"), IsAt(505, 256));
  child.move({10, 10});
  EXPECT_THAT(Child::centre_of("Tools-Use.png"), IsAt(346, 147));
  // The two moves above count as well, so this makes 2 + 147 = 149, one short of the end.
  child.rub(kBelly, 147);
  EXPECT_THAT(Child::loops(), ElementsAre("targetDetected.mp3"));
  child.up();
  child.wait(0.7s);
  EXPECT_THAT(Child::centre_of("Tools-Use.png"), IsAt(406.8, 146.93));
  EXPECT_THAT(Child::loops(), IsEmpty());
  ASSERT_FALSE(Child::sees("Baby-Normal-View.png"));

  // Further moves and the lift all arrive before the next frame.
  child.forget_events();
  child.down(Child::centre_of("Tools-Use.png"));
  // The 150th move, which completes the scan at once and not with the next frame.
  child.touch(TouchPhase::Moved, kBelly);
  ASSERT_TRUE(Child::sees("Baby-Normal-View.png"));
  // One move too many, in the same frame. It must not end the scan a second time, so the sounds
  // below are heard once.
  child.touch(TouchPhase::Moved, kBelly + Vec2{5, 0});
  child.up();
  child.wait(1.2s);
  EXPECT_EQ(child.times_heard("coloring_selected.mp3"), 1);
  EXPECT_EQ(child.times_heard("cheer.mp3"), 1);
  EXPECT_EQ(Child::sprite("Baby-Normal-View.png").opacity(), 255);
  // The scanner has gone back to its panel although the finger was still moving it when the scan
  // ended.
  EXPECT_THAT(Child::centre_of("Tools-Use.png"), IsAt(709.2, 709.41));
  EXPECT_FALSE(Child::fingertip());
}

TEST(CheckUp, ItsRoutineFinishesItEvenAfterACancelledTouch) {
  Child child(usual_options(Gate::Closed));
  child.open_level(2);
  child.down(Child::centre_of("mommy_check_up_cap.png"));
  child.move({200, 300});
  // The system takes the touch away in the middle of a drag. The cap has to be released, or
  // Autoplay could not pick it up and finish.
  child.touch(TouchPhase::Cancelled, {200, 300});
  Autoplay(child).finish_level();
}

}  // namespace
}  // namespace quillobar

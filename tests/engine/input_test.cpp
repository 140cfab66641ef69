/*
 * Sends touches straight to the engine and checks who hears them, in which phase and in which
 * order, and what a change of scene does to fingers that are down. Listeners write to log and
 * buttons to phases. A scene change is only asked for by a call on the stage and happens as the
 * player waits, so the tests can act in the time between.
 */
#include "engine/engine_test.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace quillobar {
namespace {
using enum TouchPhase;

struct Listener : Layer {
  // Keeps a reference to the log, which must outlive the layer. The claim is handed back unchanged
  // for each touch that begins.
  Listener(std::vector<std::string>& log, std::string name, Claim claim)
      : log(log), name(std::move(name)), claim(claim) {
    listen();
  }
  Claim onTouchBegan(const Touch&) override {
    log.push_back(name);
    return claim;
  }
  void onTouchEnded(const Touch& touch) override {
    log.push_back(name + " lifts " + std::to_string(touch.finger));
  }
  void onTouchCancelled(const Touch& touch) override {
    log.push_back(name + " loses " + std::to_string(touch.finger) + " at " +
                  std::to_string(static_cast<int>(touch.location.x)) + "," +
                  std::to_string(static_cast<int>(touch.location.y)));
  }

  std::vector<std::string>& log;
  std::string name;
  Claim claim;
};

class Touches : public EngineTest {
 protected:
  void touch(TouchPhase phase, Vec2 point, int finger = 0) {
    player.engine().touch(phase, {finger, point});
  }
  // 100 x 50 about its position: at {300, 300} it takes presses from x 250 to 350. All buttons
  // write to the same phases, so the order between them can be checked too.
  Button* button(Node& parent, Vec2 position, const Look& look = {}) {
    return parent.add<Button>(position, look, "red.png",
                              [this](TouchPhase phase) { phases.push_back(phase); });
  }
  /// Shows x 200 to 400 and y 200 to 400 of a list that is 1000 high.
  static ScrollView* list() {
    return layer().add<ScrollView>({300, 300}, {}, ScrollView::Axis::Vertical, Size{200, 200},
                                   Size{100, 1000});
  }
  // Leaves the finger down, so the caller chooses how it ends. The frame waited before each move
  // gives the finger a speed.
  void swipe(float from, float step, int moves) {
    touch(Began, {300, from});
    for (int i = 1; i <= moves; ++i) {
      player.wait(Player::kFrame);
      touch(Moved, {300, from + step * static_cast<float>(i)});
    }
  }

  std::vector<TouchPhase> phases;
};

TEST_F(Touches, AreOfferedTopMostFirstUntilSwallowedAndFollowedOnlyByThoseWhoClaim) {
  // The global order comes first, then z 2, then z 1 with the later one ahead. That one swallows
  // the touch, so "never" is not asked.
  layer().add<Listener>({}, {.z = 2}, log, "shares", Claim::Share);
  layer().add<Listener>({}, {.z = 1}, log, "never", Claim::Share);
  layer().add<Listener>({}, {.z = 1}, log, "swallows", Claim::Swallow);
  layer().add<Listener>({}, {.z = -5}, log, "global", Claim::None)->set_global_order(1);

  touch(Began, {1, 1}, 7);
  // Finger 3 never went down, and the second lift of finger 7 comes after it has gone; neither may
  // be heard.
  touch(Ended, {1, 1}, 3);
  touch(Ended, {1, 1}, 7);
  touch(Ended, {1, 1}, 7);
  EXPECT_THAT(log,
              ElementsAre("global", "shares", "swallows", "shares lifts 7", "swallows lifts 7"));
}

TEST_F(Touches, AButtonEndsOnlyWhenTheFingerLiftsOnIt) {
  layer().add<Listener>({}, {}, log, "under", Claim::Share);
  // Opacity 0 does not keep a button from being pressed.
  button(layer(), {300, 300}, {.opacity = 0});
  // The first lift is back on the button after a move away, the second is off it.
  for (const Vec2 lift : {Vec2{310, 300}, Vec2{500, 500}}) {
    touch(Began, {300, 300});
    touch(Moved, {500, 500});
    touch(Ended, lift);
  }
  EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended, Began, Moved, Cancelled));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, AButtonCannotBeHitWhileHiddenAtScaleZeroOrClippedAway) {
  button(layer(), {300, 450}, kHidden);
  button(layer(), {300, 450}, {.scale = 0});
  button(*layer().add<Layer>({}, kHidden), {300, 450});
  button(*layer().add<Layer>({}, {.scale = 0}), {300, 450});
  // The list starts scrolled by -800 from the view's lower edge at 200, so this button is at
  // window y 1050 - 800 + 200 = 450, right under the touch but above the view's top at 400.
  button(list()->container(), {100, 1050});
  // A missing picture has no size, not even at its very centre.
  layer().add<Button>(Vec2{300, 450}, Look{}, "no_such_picture.png",
                      [this](TouchPhase phase) { phases.push_back(phase); });
  touch(Began, {300, 450});
  EXPECT_THAT(phases, IsEmpty());
}

TEST_F(Touches, ATouchThatIsTakenAwayEndsWhereItsFingerWasLastSeen) {
  layer().add<Listener>({}, {}, log, "layer", Claim::Swallow);
  touch(Began, {10, 10}, 1);
  touch(Moved, {20, 30}, 1);
  touch(Cancelled, {0, 0}, 1);  // as some systems report it
  touch(Began, {40, 50}, 2);
  // The second finger is lost through the scene change, at the place where it went down, as it has
  // not moved.
  stage().push(make_scene<Layer>);
  player.wait(Player::kFrame);
  EXPECT_THAT(log,
              ElementsAre("layer", "layer loses 1 at 20,30", "layer", "layer loses 2 at 40,50"));
}

TEST_F(Touches, ASceneThatLosesTheTopForgetsItsFingers) {
  button(layer(), {300, 300});
  touch(Began, {300, 300});
  stage().push(make_scene<Layer>);
  player.wait(Player::kFrame);
  stage().pop();
  player.wait(Player::kFrame);
  // The scene is on top again, but the finger it lost may not reach the button by moving or
  // lifting there.
  touch(Moved, {300, 300});
  touch(Ended, {300, 300});
  EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
}

TEST_F(Touches, AWayOutOfALeavingSceneTakesNoPressUntilItIsOnTopAgain) {
  Button* way_out = button(layer(), {300, 300});
  way_out->make_way_out();
  Sprite* sprite = red({100, 100});
  sprite->make_way_out();
  Button* other = button(layer(), {100, 300});
  const auto tap = [this](Vec2 point, int finger = 0) {
    touch(Began, point, finger);
    touch(Ended, point, finger);
  };

  touch(Began, {300, 300}, 1);  // down before the change is asked for, and lifted after it
  stage().push(make_scene<Layer>);
  // The push is still pending, so the old scene gets these taps. The way out ignores its own, the
  // other button takes one, and the lift of finger 1 goes unheard.
  tap({300, 300});
  tap({100, 300});
  touch(Ended, {300, 300}, 1);
  EXPECT_FALSE(sprite->accepts_press({100, 100}));
  EXPECT_THAT(phases, ElementsAre(Began, Began, Ended)) << "only the other button hears its tap";

  player.wait(Player::kFrame);
  stage().pop();
  player.wait(Player::kFrame);
  phases.clear();
  tap({300, 300});
  EXPECT_THAT(phases, ElementsAre(Began, Ended));
  EXPECT_TRUE(sprite->accepts_press({100, 100}));
  EXPECT_TRUE(other->accepts_press({100, 300}));
}

TEST_F(Touches, AHeldChangeWaitsForItsReleaseWhileTheSceneIsLeavingButTheEndDoesNot) {
  const Scene* first = stage().top();
  stage().push(make_scene<Layer>);
  stage().hold();
  // Ignored: the pop further down brings the first scene back, so it was pushed over and not
  // replaced.
  stage().replace(make_scene<Layer>);  // the first change counts, held or not
  player.wait(1s);
  EXPECT_EQ(stage().top(), first);
  EXPECT_TRUE(first->is_leaving());

  stage().release();
  player.wait(Player::kFrame);
  ASSERT_NE(stage().top(), first);
  EXPECT_FALSE(stage().top()->is_leaving());
  stage().pop();
  player.wait(Player::kFrame);
  EXPECT_EQ(stage().top(), first);
  EXPECT_FALSE(first->is_leaving()) << "once it is on top again";

  stage().pop();  // nothing to pop to: no change, and nothing leaves
  EXPECT_FALSE(first->is_leaving());
  stage().replace(make_scene<Layer>);
  stage().hold();
  // Ends the engine although the change before it is still held.
  stage().end();
  player.wait(Player::kFrame);
  EXPECT_TRUE(player.engine().has_ended());
}

TEST_F(Touches, DraggingAButtonPastTheSlopScrollsAndCancelsIt) {
  ScrollView* view = list();
  button(view->container(), {100, 900});
  EXPECT_THAT(view->container().position(), IsAt(0, -800)) << "it starts at the top left";

  // A move of 5 stays within the slop: the button hears an ordinary tap and the list stays put.
  swipe(300, 5, 1);
  touch(Ended, {300, 305});
  EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended));
  EXPECT_EQ(view->scrolled_percent(), 0);

  phases.clear();
  // The first step of 40 is already past the slop, so the button hears no move. The content can
  // travel 1000 - 200 = 800, and 80 of that is 10 percent.
  swipe(300, 40, 2);
  player.wait(1s);  // a finger that has come to rest flings nothing
  touch(Ended, {300, 380});
  player.wait(1s);
  EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
  EXPECT_NEAR(view->scrolled_percent(), 10, 0.01);
}

TEST_F(Touches, AListCoastsAndBouncesBackFromItsEnds) {
  ScrollView* view = list();
  float farthest = 0;
  view->on_scroll([&] { farthest = std::max(farthest, view->scrolled_percent()); });

  // Pulls the list 150 past its start; once the finger is gone it has to return to exactly 0.
  swipe(390, -30, 5);
  EXPECT_LT(view->scrolled_percent(), 0);
  touch(Cancelled, {});
  player.wait(1s);
  EXPECT_EQ(view->scrolled_percent(), 0);

  // 180 of 800 is less than a quarter of the way, so the rest comes from coasting. It must
  // overshoot the end before it settles at 100.
  swipe(210, 60, 3);
  touch(Ended, {300, 390});
  player.wait(2s);
  EXPECT_GT(farthest, 100);
  EXPECT_EQ(view->scrolled_percent(), 100);
}

}  // namespace
}  // namespace quillobar

/*
 * Checks how actions, timers, easings, the clock and scene changes behave from frame to frame. The
 * tests of Time share a layer with one Clockwork node, whose timers count ticks and tocks and run
 * whatever a test puts into on_tick, while actions leave words in log. A test sets things going,
 * lets time pass with player.wait or engine().advance, and compares counts, words and positions.
 */
#include "engine/engine_test.h"

namespace quillobar {
namespace {

constexpr Seconds kFrame = Player::kFrame;

/// A node whose timer does what the test says.
struct Clockwork : Node {
  void tick() {
    ++ticks;
    // Most tests leave on_tick empty, and calling an empty std::function throws.
    if (on_tick) on_tick();
  }
  void tock() { ++tocks; }

  int ticks = 0;
  int tocks = 0;
  std::function<void()> on_tick;
};

class Time : public EngineTest {
 protected:
  Clockwork* node = layer().add<Clockwork>({});
};

TEST_F(Time, NothingRunsInsideTheCallThatStartsItAndAFrameKeepsTheOrderOfStarting) {
  node->on_tick = [&] {
    log.emplace_back("timer");
    node->run(note("started by the timer"));
  };
  node->run(note("first"));
  node->schedule_once(&Clockwork::tick, 0s);
  layer().run(sequence(note("last"), wait(1s)));
  EXPECT_THAT(log, IsEmpty());

  // Actions and timers share one order, that of starting. What the timer starts during this frame
  // has its turn in the next.
  player.wait(kFrame);
  EXPECT_THAT(log, ElementsAre("first", "timer", "last"));
  player.wait(kFrame);
  EXPECT_EQ(log.back(), "started by the timer");
}

TEST_F(Time, SchedulingAPendingTimerRearmsItAlsoFromItsOwnCallBack) {
  node->schedule_once(&Clockwork::tick, 1s);
  node->schedule_once(&Clockwork::tock, 1s);
  player.wait(0.5s);
  // Moves the tick from 1 s to 1.5 s. At 1.4 s the tock has come and the tick has not.
  node->schedule_once(&Clockwork::tick, 1s);
  node->stop_actions();  // timers are not actions
  EXPECT_FALSE(node->runs_action());
  player.wait(0.9s);
  EXPECT_EQ(node->ticks, 0);
  EXPECT_EQ(node->tocks, 1);

  node->on_tick = [&] { node->schedule_once(&Clockwork::tick, 1s); };
  // From 1.4 s to 3.6 s, with the timer rearming itself: ticks at 1.5, 2.5 and 3.5 s.
  player.wait(2.2s);
  EXPECT_EQ(node->ticks, 3);
}

TEST_F(Time, LeftOverTimeIsCarriedForward) {
  node->schedule_every(&Clockwork::tick, 0.6s);
  node->schedule_every(&Clockwork::tock, 0.03s);
  node->run(sequence(repeat(100, sequence(wait(0.59s), wait(0.01s))), note("done")));
  // 2699 frames of 1/45 s end just before 60 s, when the 100th tick, the 2000th tock and the
  // action are due. If the rest of a frame were lost, 0.03 s would take two frames and give 1350
  // tocks.
  for (int frame = 0; frame < 60 * 45 - 1; ++frame) player.engine().advance(1s / 45.0);
  EXPECT_EQ(node->ticks, 99);
  EXPECT_THAT(log, IsEmpty());

  player.engine().advance(1s / 45.0);
  EXPECT_EQ(node->ticks, 100);
  EXPECT_EQ(node->tocks, 2000);
  EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Time, MovesAndJumpsAddUpAndAMoveToTakesItsWayWhenItStarts) {
  node->run(together(move_to({100, 0}, 1s), jump_to({0, 40}, 50, 1, 1s)));
  node->run(move_by({10, 0}, 0.5s, Ease::BackInOut));
  player.wait(0.5s);
  // Halfway, x is 50 from the move plus 10 from the finished move_by, and y is 20 on the way to 40
  // plus the full jump height of 50.
  EXPECT_THAT(node->position(), IsAt(60, 70));
  player.wait(0.5s);
  EXPECT_THAT(node->position(), IsAt(110, 40));

  node->run(after(1s, move_to({7, 7}, 1s, Ease::ElasticOut)));
  // The move starts a second later, from here. A way worked out when the action was made would
  // miss {7, 7}.
  node->set_position({500, 500});
  player.wait(2s);
  EXPECT_EQ(node->position(), (Vec2{7, 7}));
}

TEST_F(Time, RotateToTurnsEveryTimeItRuns) {
  node->run(forever(together(rotate_to(720, 2s), turn_to(720, 2s))));
  player.wait(2.5s);
  // The second round is 0.5 s old, a quarter of 720. If it went from 720 to 720, the node would
  // stand still.
  EXPECT_NEAR(node->rotation(), 180, 0.1);
  EXPECT_NEAR(node->turn(), 180, 0.1);
}

TEST_F(Time, AFadeArrivesOnlyAtItsEnd) {
  node->run(fade_to(254, 0.2s));
  // One step of opacity is the whole way, so cutting off the fraction of a value in between would
  // show 254 too early.
  player.wait(0.2s - kFrame);
  EXPECT_EQ(node->opacity(), 255);
  player.wait(kFrame);
  EXPECT_EQ(node->opacity(), 254);
}

TEST_F(Time, EasingsOvershootOnTheirOwnSide) {
  EXPECT_LT(eased(Ease::BackIn, 0.3), 0);
  EXPECT_GT(eased(Ease::BackOut, 0.7), 1);
  EXPECT_LT(eased(Ease::BackInOut, 0.2), 0);
  EXPECT_GT(eased(Ease::BackInOut, 0.8), 1);
  EXPECT_GT(eased(Ease::ElasticOut, 0.15), 1.3);
}

TEST_F(Time, ACallBackMayStopAnythingAndAddAndReorderNodes) {
  Sprite* other = red();
  node->on_tick = [&] { node->unschedule(&Clockwork::tick); };
  node->schedule_every(&Clockwork::tick, 1ms);
  const Action upheaval = call([&] {
    // Stops the sequence that is running this very call, its sibling part and the other node's
    // action, so none of the notes may follow.
    node->stop_actions();
    other->stop_actions();
    for (int i = 0; i < 100; ++i) red()->run(wait(1s));
    other->set_z(-1);
  });
  node->run(together(sequence(upheaval, note("own next step")), note("own other part")));
  other->run(note("another node's"));

  player.wait(1s);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(node->ticks, 1);
}

TEST_F(Time, AScenesClockRunsOnlyOnTopAndInTheForegroundAndAStallIsOneFrame) {
  node->schedule_once(&Clockwork::tick, 1s);
  stage().push(make_scene<Layer>);
  player.wait(5s);
  stage().pop();
  player.engine().enter_background();
  player.wait(5s);
  player.engine().enter_foreground();
  player.wait(kFrame);
  // The hour counts as one frame. With the frame before it the clock shows two, far from the
  // timer's 1 s.
  player.engine().advance(1h);
  EXPECT_THAT(node->clock(), IsAbout(2 * kFrame));
  EXPECT_EQ(node->ticks, 0);

  player.wait(1s);
  EXPECT_EQ(node->ticks, 1);
}

TEST_F(Time, ASceneChangeComesAtTheStartOfTheNextFrameAndTheFirstCounts) {
  const Scene* first = stage().top();
  int made = 0;
  const auto count_made = [&made] {
    ++made;
    return make_scene<Layer>();
  };
  node->run(call([&] {
    stage().push(count_made);
    stage().push(count_made);
    stage().replace(count_made);
    EXPECT_EQ(stage().top(), first);
    EXPECT_EQ(made, 0);  // a scene is made only when it comes up
  }));
  node->run(note("the frame goes on"));
  player.wait(kFrame);
  EXPECT_THAT(log, ElementsAre("the frame goes on"));
  EXPECT_EQ(stage().top(), first);  // what comes before the next frame still reaches it

  player.wait(kFrame);
  EXPECT_NE(stage().top(), first);
  EXPECT_EQ(made, 1);

  // The second pop is dropped as well; if both counted, the first scene would go too.
  stage().pop();
  stage().pop();
  player.wait(kFrame);
  EXPECT_EQ(stage().top(), first);
}

TEST_F(Time, EndingTheGameBeatsEveryChangeAskedForWithIt) {
  stage().push(make_scene<Layer>);
  stage().end();
  // Elsewhere the first change wins, but end() beats the push before it and the replace after it.
  stage().replace(make_scene<Layer>);
  player.wait(kFrame);
  EXPECT_TRUE(player.engine().has_ended());
}

}  // namespace
}  // namespace quillobar

/*
 * Plays the care level from the foot cream through the salad, the feeding and the juice to the
 * headphones. The fruits asked for differ from run to run, so the tests read them from the bubble
 * and serve what they find. Small helpers do one piece of work each, such as cutting a fruit or
 * filling the jar, and wait long enough for the next piece to begin. One test goes through many
 * seeds until every expected order has come up; others send touches at moments when work could be
 * counted twice.
 */
#include <set>

#include "app/stagecraft.h"
#include "engine/scene/particles.h"
#include "engine/scene/progress_bar.h"
#include "support/play_through.h"
#include "support/shortcuts.h"

namespace quillobar {
namespace {

constexpr Vec2 kCreamHand{573.6, 249.7};
constexpr Vec2 kOnShin{362, 411};
// A move here counts for two spots: 100 moves finish the cream, where the shin alone takes 200.
constexpr Vec2 kOnTwoSpots{372, 346};
constexpr Vec2 kBoard{497, 373};
constexpr Vec2 kSaladBowl{195, 370};
constexpr Vec2 kJarMouth{420, 460};
constexpr Vec2 kBelly{376, 534};
constexpr const char* kHeadphones = "mommy_care_headphone_thumb.png";

/// The numbers of the fruits in the bubble, from left to right.
using Order = std::vector<int>;

/// The salad and the juice have the same pictures, but only one of them is on view.
const Sprite* on_view(std::string_view pattern, int number) {
  // Gives the first match that can be seen, or null if there is none; callers have to allow for
  // that.
  for (const Sprite* sprite : Child::sprites(numbered(pattern, number))) {
    if (Child::sees(*sprite)) return sprite;
  }
  return nullptr;
}

Vec2 fruit_at(int number) {
  const Sprite* fruit = on_view("fruit_use_%d.png", number);
  // Ends the test with the number of the fruit, instead of reading through a null pointer.
  if (!fruit) throw std::runtime_error(numbered("fruit %d is not on view", number));
  return Child::centre_of(*fruit);
}

// Collects the fruits by number, then sorts them by where they stand. If 1, 4 and 5 are on view
// with 1 on the far right and 4 on the far left, the result is {4, 5, 1}. The sort may look the
// pictures up again without a null check, as only those on view were collected.
Order read_order() {
  Order order;
  for (int number = 1; number <= 5; ++number) {
    if (on_view("fruit_popup_%d.png", number)) order.push_back(number);
  }
  std::ranges::sort(order, {},
                    [](int number) { return on_view("fruit_popup_%d.png", number)->position().x; });
  return order;
}

int times_heard(const Child& child, std::initializer_list<std::string_view> sounds) {
  int times = 0;
  for (const auto sound : sounds) times += child.times_heard(sound);
  return times;
}

float cream_percent() { return Child::all<ProgressBar>().front()->percent(); }

// Serves both buttons and switches, as it needs to know only where the hint's finger points.
void tap_at_hint(Child& child) {
  child.wait_for_hint();
  child.tap(Child::fingertip().value_or(Vec2{}));
}

void follow_hint(Child& child) {
  child.slide_to(child.take_what_the_hint_shows());
  child.up();
}

// The order is fixed: the fruit goes on the board, the knife cuts it, and the pieces are then
// dragged from the board. Each wait lets one step play out, the cutting being the longest.
void cut_into_bowl(Child& child, int fruit) {
  child.drag(fruit_at(fruit), kBoard);
  child.wait(0.7s);
  child.drag("knife_panel.png", kBoard);
  child.wait(2.8s);
  child.drag(kBoard, kSaladBowl);
  child.wait(0.8s);
}

void feed_until_the_bowl_is_empty(Child& child) {
  for (const Vec2 place : {Vec2{223, 410}, Vec2{282, 400}, Vec2{337, 393}}) {
    // Starting from -1 guarantees a first drag. With two bites at a place, the count goes from 0
    // to 1 to 2 and stays there, so the third drag, which finds nothing, ends the loop.
    for (int bites = -1; bites != child.times_heard("eating_short.mp3");) {
      bites = child.times_heard("eating_short.mp3");
      child.drag(place, {286, 651});
      child.wait(0.6s);
    }
  }
}

void fill_jar(Child& child, const Order& order) {
  for (const int fruit : order) {
    EXPECT_FALSE(Child::fingertip()) << "no fruit of the juice is hinted at";
    child.drag(fruit_at(fruit), kJarMouth);
    // No wait follows the last fruit, so the caller sees what comes next from its beginning.
    if (fruit != order.back()) child.wait(1.2s);
  }
}

void expect_others_refused(Child& child, const Order& order, int fruits, Vec2 target) {
  for (int fruit = 1; fruit <= fruits; ++fruit) {
    if (std::ranges::count(order, fruit)) continue;
    const Vec2 home = fruit_at(fruit);
    // Forgetting the events leaves only the sounds of this one drag to be checked. It also resets
    // the counts, so what a caller counts later starts from the last refusal.
    child.forget_events();
    child.drag(home, target);
    child.wait(0.2s);
    EXPECT_THAT(child.names_of(Event::Kind::Sound),
                ElementsAre(testing::AnyOf("Noo.mp3", "Oho.mp3", "no.mp3")));
    EXPECT_EQ(fruit_at(fruit), home);
  }
}

using MommyCarePlay = PlayThrough;
INSTANTIATE_TEST_SUITE_P(, MommyCarePlay, kAllConditions);

TEST_P(MommyCarePlay, FromTheFootCreamToTheLevelCompleteView) {
  child.open_level(7);
  child.wait_for_hint();
  snapshot("7-care-00-table");
  // The key must not bring up the quit pop-up in this scene. The assertion ends the run here if it
  // does, as no later step could work.
  child.press_key();
  child.wait(0.1s);
  ASSERT_EQ(Child::scene_name(), "mommy_care_view");

  tap_at_hint(child);
  child.wait_for_hint();
  snapshot("7-care-01-leg");
  child.down(kCreamHand);
  // Of the 200 moves on the shin, 120 make the 60 percent expected below; the other 80 come after
  // a lift, which must not cost any progress.
  child.rub(kOnShin, 120);
  snapshot("7-care-02-cream");
  child.up();
  child.wait_for_hint();
  EXPECT_EQ(cream_percent(), 60);
  EXPECT_EQ(times_heard(child, {"Laugh.mp3", "laugh6.mp3"}), 2);
  child.down(kCreamHand);
  child.rub(kOnShin, 80);
  child.up();

  tap_at_hint(child);
  child.wait_for_hint();
  snapshot("7-care-03-salad");
  const Order salad = read_order();
  let_go_too_early(numbered("fruit_use_%d.png", salad.front()), {0, 60});
  follow_hint(child);
  child.wait_for_hint();
  snapshot("7-care-04-board");
  let_go_too_early("knife_panel.png", {-60, 0});
  follow_hint(child);
  child.wait(1s);
  snapshot("7-care-05-knife");
  child.wait_for_hint();
  snapshot("7-care-06-pieces");
  // Pieces let go away from the bowl must stay available, so that the hint can be followed next.
  child.drag(kBoard, {500, 500});
  follow_hint(child);
  child.wait(2s);
  EXPECT_FALSE(Child::fingertip()) << "only the first fruit is hinted at";
  for (const int fruit : salad) {
    // The first fruit went into the bowl with the hints and is no longer on view, so this skips it
    // and cuts the other two.
    if (on_view("fruit_use_%d.png", fruit)) cut_into_bowl(child, fruit);
    if (fruit == salad[1]) snapshot("7-care-07-bowl");
  }
  // Three cuts for each of three fruits.
  EXPECT_EQ(child.times_heard("knife_cut.mp3"), 9);

  child.wait_for_hint();
  snapshot("7-care-08-feeding");
  child.drag({282, 400}, {100, 500});
  child.wait(0.7s);
  follow_hint(child);
  child.wait(0.1s);
  snapshot("7-care-09-bite");
  child.wait(0.5s);
  feed_until_the_bowl_is_empty(child);
  // Includes the bite taken by following the hint; the drag that missed adds none.
  EXPECT_EQ(child.times_heard("eating_short.mp3"), 6);

  tap_at_hint(child);
  child.wait_for_hint();
  snapshot("7-care-10-mixer");
  tap_at_hint(child);
  child.wait(0.7s);
  const Order juice = read_order();
  // Let go outside the jar, the first fruit has to be back for the filling that follows.
  child.drag(fruit_at(juice.front()), {100, 700});
  child.wait(0.7s);
  fill_jar(child, juice);
  child.wait_for_hint();
  snapshot("7-care-11-jug");
  let_go_too_early("jar_panel.png", {0, 80});
  follow_hint(child);
  child.wait(2s);
  snapshot("7-care-12-pouring");
  tap_at_hint(child);
  child.wait_for_hint();
  snapshot("7-care-13-switch");
  tap_at_hint(child);
  child.wait(3.5s);
  snapshot("7-care-14-mixing");

  child.wait_for_hint();
  snapshot("7-care-15-glass");
  let_go_too_early("jusi_glass.png", {60, 0});
  follow_hint(child);
  child.wait(1s);
  snapshot("7-care-16-drinking");

  child.wait_for_hint();
  let_go_too_early(kHeadphones, {0, 100});
  child.down(Child::centre_of(kHeadphones));
  child.move(kBelly);
  child.wait(2s);
  child.up();
  snapshot("7-care-17-headphones");
  EXPECT_THAT(Child::loops(), ElementsAre("baby_headphone.mp3"));
  // The headphones play on after the lift, so the loop must not depend on the finger. The 2 s of
  // holding come before these 4 s.
  EXPECT_THAT(child.wait_until([] { return Child::loops().empty(); }), IsAbout(4s));
  EXPECT_THAT(child.wait_until(Child::sees_level_complete), IsAbout(2s + 3.3s));
}

// Leaves the finger on the hand, ready to rub; the caller lifts it.
void start_rubbing(Child& child) {
  open_the_leg_view(child);
  child.down(kCreamHand);
}

TEST(MommyCare, EveryOrderCanBeServedAndOtherFruitIsRefused) {
  // The order within each list counts, so {4, 5, 1} and {1, 4, 5} would be different orders.
  const std::set<Order> salads{{1, 2, 3}, {4, 5, 1}, {3, 5, 2}, {3, 4, 5}, {1, 3, 5}};
  const std::set<Order> juices{{2, 3, 4}, {4, 5, 2}, {5, 3, 2}, {3, 4, 5}};
  std::set<Order> salads_served;
  std::set<Order> juices_served;

  PlayerOptions options = usual_options();
  // Stops as soon as both sets are complete. An order that never comes up, or one that is not
  // expected, keeps them unequal up to the last seed and then fails the comparisons at the end.
  for (; options.seed < 40 && (salads_served != salads || juices_served != juices);
       ++options.seed) {
    Child child(options);
    start_rubbing(child);
    child.rub(kOnTwoSpots, 100);
    child.up();

    tap_at_hint(child);
    child.wait_for_hint();
    const Order salad = read_order();
    salads_served.insert(salad);
    expect_others_refused(child, salad, 5, kBoard);
    for (const int fruit : salad) cut_into_bowl(child, fruit);
    child.wait_for_hint();
    feed_until_the_bowl_is_empty(child);
    EXPECT_EQ(child.times_heard("eating_short.mp3"), 6);

    tap_at_hint(child);
    tap_at_hint(child);
    child.wait(2s);
    EXPECT_FALSE(Child::fingertip()) << "no fruit of the juice is hinted at";
    const Order juice = read_order();
    juices_served.insert(juice);
    // Six fruits lie by the jar but five by the board, hence the different count.
    expect_others_refused(child, juice, 6, kJarMouth);
    fill_jar(child, juice);
    follow_hint(child);
    EXPECT_EQ(child.times_heard("pour_water.mp3"), 1);
  }
  EXPECT_EQ(salads_served, salads);
  EXPECT_EQ(juices_served, juices);
}

TEST(MommyCare, ASecondSpotUnderTheLastCreamHitDoesNotShortenTheSalad) {
  Child child;
  start_rubbing(child);
  // One hit short of the end. The next move hits two spots at once, which makes 201, and the extra
  // hit must not be taken for work on the salad: all three fruits still have to be cut.
  child.rub(kOnShin, 199);
  child.move(kOnTwoSpots);
  child.up();

  tap_at_hint(child);
  child.wait_for_hint();
  for (const int fruit : read_order()) {
    EXPECT_TRUE(Child::sees("trans_bg.png"));
    cut_into_bowl(child, fruit);
  }
  EXPECT_FALSE(Child::sees("trans_bg.png"));
}

TEST(MommyCare, MovesAndALiftInTheFrameTheHeadphonesGoOnChangeNothing) {
  Child child;
  child.open_level(7);
  Autoplay autoplay(child);
  while (child.times_heard("drink.mp3") == 0) autoplay.step();
  child.wait_for_hint();
  child.wait(2s);

  child.down(Child::centre_of(kHeadphones));
  child.forget_events();
  // Counted after the headphones are taken, so just the effect of putting them on is added.
  const auto effects = Child::all<Particles>().size();
  child.touch(TouchPhase::Moved, kBelly);
  child.touch(TouchPhase::Moved, kBelly + Vec2{2, 0});
  child.up();
  child.wait(1s);
  EXPECT_EQ(Child::all<Particles>().size(), effects + 1);
  EXPECT_THAT(Child::loops(), ElementsAre("baby_headphone.mp3"));
  EXPECT_EQ(child.times_heard("return_tool.mp3"), 0);
}

TEST(MommyCare, ItsRoutineFinishesIt) {
  Child child(usual_options(Gate::Closed));
  child.open_level(7);
  Autoplay(child).finish_level();
}

}  // namespace
}  // namespace quillobar

// Inputs that share a frame: only the scene change that counts leaves a trace, and nothing of an
// activity sounds while a cover is on top of it.
#include "app/shared_state.h"
#include "app/stagecraft.h"
#include "engine/ui/button.h"
#include "shell/completion_panel.h"
#include "support/autoplay.h"
#include "support/catalogues.h"
#include "support/housework.h"
#include "support/play_through.h"
#include "support/shortcuts.h"

namespace quillobar {
namespace {
using enum Event::Kind;

coin_panal& panel() { return const_cast<coin_panal&>(*Child::all<coin_panal>().front()); }

// --- Where the inputs come ---

void open_main_menu(Child& child) {
  child.wait_for_scene("main_screen", 70s);
  child.wait(1s);
}

void open_level_list(Child& child) { child.open_level_list(); }

void at_first_hint(Child& child, int level) {
  child.open_level(level);
  child.wait_for_hint();
}

void in_the_bag(Child& child) { at_first_hint(child, 1); }

void at_the_mop(Child& child) {
  housework::tidy_the_living_room(child);
  child.wait_for_hint();
}

void ask_to_quit(Child& child) {
  in_the_bag(child);
  child.press_key();
  child.wait(1s);
}

void pause(Child& child) {
  in_the_bag(child);
  child.tap("level_Button.png");
  child.wait(1.5s);
}

void complete_the_level(Child& child) {
  child.open_level(1);
  panel().NextAdCall();
  child.wait(4s);
}

int continued = 0;

void complete_a_task(Child& child) {
  child.answer("MoreCall(4)", "3");  // seconds of play before the task-complete view
  child.open_level(1);
  child.wait(4s);
  continued = 0;
  panel().NativeCall([] { ++continued; });
  child.wait(4s);
}

// --- What is done in the frame ---

using Inputs = std::function<void(Child&)>;

void press(Child& child, const char* image, int finger = 0) {
  child.send(TouchPhase::Began, Child::centre_of(image), finger);
}
void lift(Child& child, const char* image, int finger = 0) {
  child.send(TouchPhase::Ended, Child::centre_of(image), finger);
}
void key(Child& child) { child.engine().key_released(); }

Inputs tap_with(int fingers, const char* image) {
  return [fingers, image](Child& child) {
    for (int finger = 0; finger < fingers; ++finger) press(child, image, finger);
    for (int finger = 0; finger < fingers; ++finger) lift(child, image, finger);
  };
}
Inputs keys(int count) {
  return [count](Child& child) {
    for (int i = 0; i < count; ++i) key(child);
  };
}
Inputs tap_and_key(const char* image) {
  return [image](Child& child) {
    press(child, image);
    key(child);
    lift(child, image);
  };
}
Inputs key_and_tap(const char* image) {
  return [image](Child& child) {
    key(child);
    tap_with(1, image)(child);
  };
}

/// A second finger starts a loop: it taps the tap, or takes the tool to where it works and keeps
/// it.
Inputs start_loop_with_finger_1(std::string_view handle, std::optional<Vec2> work) {
  return [handle = std::string(handle), work](Child& child) {
    const Vec2 at = Child::centre_of(handle);
    child.send(TouchPhase::Began, at, 1);
    if (!work) return child.send(TouchPhase::Ended, at, 1);
    for (int step = 1; step <= 8; ++step) {
      child.send(TouchPhase::Moved, at + (*work - at) * (step / 8.f), 1);
    }
    for (int wiggle = 0; wiggle < 8; ++wiggle) {
      child.send(TouchPhase::Moved, *work + Vec2{wiggle % 2 == 0 ? 2.f : -2.f, 0}, 1);
    }
  };
}
Inputs then(Inputs first, Inputs second) {
  return [first, second](Child& child) {
    first(child);
    second(child);
  };
}

// --- The table ---

struct Case {
  const char* name;
  void (*reach)(Child&);
  /// In one frame.
  Inputs together;
  /// The one input of them that counts, alone.
  Inputs alone;
  /// What the other presses do of their own in that frame, beyond what the one alone does.
  std::vector<std::string> own = {};
  /// What a finger that is still down does when the scene that it touched loses the top.
  std::vector<std::string> let_go = {};

  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

const char* const kPause = "level_Button.png";

const std::vector<Case> kCases{
    {"TwoFingersOnPlay", open_main_menu, tap_with(2, "zq_Paly.png"), tap_with(1, "zq_Paly.png")},
    // The key on the main menu ends the game, whatever came with it.
    {"PlayThenKey", open_main_menu, tap_and_key("zq_Paly.png"), keys(1), {"sound bring2.mp3"}},
    {"KeyThenPlay", open_main_menu, key_and_tap("zq_Paly.png"), keys(1)},
    {"TwoFingersOnALevel", open_level_list, tap_with(2, "Level_Screen_1.png"),
     tap_with(1, "Level_Screen_1.png")},
    {"TwoFingersOnPause", in_the_bag, tap_with(2, kPause), tap_with(1, kPause)},
    {"PauseThenKey", in_the_bag, tap_and_key(kPause), tap_with(1, kPause)},
    {"KeyThenPause", in_the_bag, key_and_tap(kPause), keys(1)},
    {"TwoKeys", in_the_bag, keys(2), keys(1)},
    {"TwoFingersOnYes", ask_to_quit, tap_with(2, "Exit_Yes_New.png"),
     tap_with(1, "Exit_Yes_New.png")},
    {"TwoFingersOnNo", ask_to_quit, tap_with(2, "Exit_No_New.png"), tap_with(1, "Exit_No_New.png")},
    {"TwoFingersOnTheQuitCarousel", ask_to_quit, tap_with(2, "Level_Screen_2.png"),
     tap_with(1, "Level_Screen_2.png")},
    {"TwoFingersOnHome", pause, tap_with(2, "zq_setting_Home.png"),
     tap_with(1, "zq_setting_Home.png")},
    {"TwoFingersOnThePauseCarousel", pause, tap_with(2, "Level_Screen_2.png"),
     tap_with(1, "Level_Screen_2.png")},
    {"TwoFingersOnNext", complete_the_level, tap_with(2, "zq_level_complete_Next.png"),
     tap_with(1, "zq_level_complete_Next.png")},
    {"TwoFingersOnContinue", complete_a_task, tap_with(2, "zq_task_Continue.png"),
     tap_with(1, "zq_task_Continue.png")},
    {"TapOpenedAsThePauseComes",
     [](Child& child) { at_first_hint(child, 6); },
     then(tap_with(1, kPause), start_loop_with_finger_1("nul_down.png", std::nullopt)),
     tap_with(1, kPause),
     {"sound button_touch.mp3", "sound tap_water_sound.mp3"}},
    {"TapOpenedAsTheKeyComes",
     [](Child& child) { at_first_hint(child, 6); },
     then(keys(1), start_loop_with_finger_1("nul_down.png", std::nullopt)),
     keys(1),
     {"sound button_touch.mp3", "sound tap_water_sound.mp3"}},
    {"ShowerTakenAsThePauseComes",
     [](Child& child) { at_first_hint(child, 4); },
     then(tap_with(1, kPause), start_loop_with_finger_1("Shower_panel.png", Vec2{440, 480})),
     tap_with(1, kPause),
     {"sound button_touch.mp3", "sound shower_new_1.mp3"},
     {"sound return_tool.mp3"}},
    {"ShowerTakenAsTheKeyComes",
     [](Child& child) { at_first_hint(child, 4); },
     then(keys(1), start_loop_with_finger_1("Shower_panel.png", Vec2{440, 480})),
     keys(1),
     {"sound button_touch.mp3", "sound shower_new_1.mp3"},
     {"sound return_tool.mp3"}},
    {"MopTakenAsThePauseComes",
     at_the_mop,
     then(tap_with(1, kPause), start_loop_with_finger_1("mop.png", Vec2{357.6, 487.34})),
     tap_with(1, kPause),
     {"sound button_touch.mp3", "sound salting.mp3"},
     {"sound return_tool.mp3"}},
    {"MopTakenAsTheKeyComes",
     at_the_mop,
     then(keys(1), start_loop_with_finger_1("mop.png", Vec2{357.6, 487.34})),
     keys(1),
     {"sound button_touch.mp3", "sound salting.mp3"},
     {"sound return_tool.mp3"}},
};

/// What a run left behind: its events, in the frame of the inputs and after it, and its store.
struct Trace {
  std::string scene;
  int continued;
  int level;
  std::vector<std::string> in_the_frame = {};
  std::vector<std::string> after = {};
  std::vector<int> play_counts = {};
  std::string scene_afterwards = {};

  bool ends() const { return std::ranges::count(after, "end") > 0; }
  /// A scene came up, or the game ended.
  bool left() const {
    return ends() || std::ranges::any_of(after, [](const std::string& event) {
             return event.starts_with("scene ");
           });
  }
};

std::string describe(const Event& event) {
  switch (event.kind) {
    case Scene: return "scene " + event.name;
    case Sound: return "sound " + event.name;
    case Music: return "music " + event.name;
    case Host: return "host " + event.call();
    case Missing: return "missing " + event.name;
    case End: return "end";
  }
  return {};
}

bool is_cover(const std::string& scene) {
  return scene == "Setting_screen" || scene == "Exit_PopUp_Ad_View_New";
}

enum class Settle { First, No };

/// Plays the inputs in one frame on the scene that `reach` brings up, once no change of scene is
/// on its way, and follows the game for a moment. Then `afterwards`, if any, goes on with the same
/// game.
Trace run(const std::function<void(Child&)>& reach, const Inputs& inputs,
          const Inputs& afterwards = nullptr, Settle settle = Settle::First) {
  Child child;
  reach(child);
  if (settle == Settle::First) child.wait_until([] { return !stage().is_changing(); });
  child.forget_events();
  const Seconds frame = child.time();
  const std::string before = Child::scene_name();

  inputs(child);
  child.run_ahead_to_a_new_scene();
  const bool covers = is_cover(Child::scene_name()) && Child::scene_name() != before;
  if (covers) {
    EXPECT_THAT(Child::heard(), IsEmpty()) << "as soon as it covers the activity";
  }
  child.wait(1.5s);
  if (covers && is_cover(Child::scene_name())) {
    EXPECT_THAT(Child::heard(), IsEmpty()) << "while it covers the activity";
  }

  Trace trace{.scene = Child::scene_name(), .continued = continued, .level = LEVELNO};
  for (const Event& event : child.events()) {
    (event.time == frame ? trace.in_the_frame : trace.after).push_back(describe(event));
  }
  for (int level = 1; level <= MaxLevel; ++level) {
    trace.play_counts.push_back(store().get_int(numbered("LevelPlay%d", level)));
  }
  if (afterwards && !child.engine().has_ended()) {
    afterwards(child);
    trace.scene_afterwards = Child::scene_name();
  }
  return trace;
}

Trace run(const Case& c, const Inputs& inputs) { return run(c.reach, inputs); }

/// Takes each of `some` out of `all`, the last of its kind, and fails where one is not there.
std::vector<std::string> without(std::vector<std::string> all,
                                 const std::vector<std::string>& some) {
  for (const std::string& one : some) {
    const auto found = std::ranges::find(all.rbegin(), all.rend(), one);
    EXPECT_NE(found, all.rend()) << one;
    if (found != all.rend()) all.erase(std::next(found).base());
  }
  return all;
}

class OneFrame : public testing::TestWithParam<Case> {};

TEST_P(OneFrame, LeavesJustTheTraceOfTheChangeThatCountsAndOfThePresses) {
  const Case& c = GetParam();
  const Trace together = run(c, c.together);
  const Trace alone = run(c, c.alone);

  EXPECT_EQ(without(together.in_the_frame, c.own), alone.in_the_frame);
  EXPECT_EQ(without(together.after, c.let_go), alone.after);
  EXPECT_EQ(together.play_counts, alone.play_counts);
  EXPECT_EQ(together.scene, alone.scene);
  EXPECT_EQ(together.continued, alone.continued);
}

INSTANTIATE_TEST_SUITE_P(, OneFrame, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// --- Every way out of every screen, two at a time ---

/// A press that may change the scene, or the key.
struct WayOut {
  std::string name;
  std::optional<Vec2> point = std::nullopt;

  void operator()(Child& child, int finger) const {
    if (!point) return key(child);
    child.send(TouchPhase::Began, *point, finger);
    child.send(TouchPhase::Ended, *point, finger);
  }
  friend void PrintTo(const WayOut& way_out, std::ostream* out) { *out << way_out.name; }
};

/// The key, and the ways out that the top scene marks, where a finger can press them now. A button
/// takes only what lands where it can be seen; a picture that its screen watches, its whole box.
std::vector<WayOut> ways_out_of_the_top_scene() {
  std::vector<WayOut> found{{"the key"}};
  std::map<std::string, int> named;
  for (const Node* node : Child::all<Node>()) {
    if (!node->is_way_out()) continue;
    const Vec2 centre = node->to_window().apply(node->size() * 0.5);
    if (dynamic_cast<const Button*>(node) && !node->is_hit(centre)) continue;
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    std::string name = sprite ? std::string(sprite->image()) : "a node";
    if (const int seen = named[name]++; seen > 0) name += " " + std::to_string(seen + 1);
    found.push_back({name, Child::centre_of(*node)});
  }
  return found;
}

/// Brings back the scene under a cover, the way a child would.
void return_from_cover(Child& child) {
  if (Child::scene_name() == "Setting_screen") child.tap("zq_setting_Close.png");
  if (Child::scene_name() == "Exit_PopUp_Ad_View_New") child.tap("Exit_No_New.png");
  child.wait(1s);
}

void reach_the_bath_s_next_button(Child& child) {
  child.open_level(4);
  Autoplay(child).step_until([] { return Child::sees("next_btn.png"); });
  child.wait(1.5s);
}

void in_the_baby_s_care(Child& child) {
  child.open_level(4);
  Autoplay(child).step_until([] { return Child::scene_name() == "baby_view"; });
  child.wait_for_hint();
}

/// Where the level-complete view of that level comes up: for the fourth, over the baby's care.
std::function<void(Child&)> complete(int level) {
  return [level](Child& child) {
    if (level == 4) {
      in_the_baby_s_care(child);
    } else {
      at_first_hint(child, level);
    }
    panel().NextAdCall();
    child.wait(4s);
  };
}

struct Place {
  std::string name;
  std::function<void(Child&)> reach;

  /// Those of the scene that it reaches, in a game of their own.
  std::vector<WayOut> ways_out() const {
    Child child;
    reach(child);
    return ways_out_of_the_top_scene();
  }
  friend void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }
};

std::vector<Place> every_place() {
  std::vector<Place> places{{"MainMenu", open_main_menu},
                            {"LevelList", open_level_list},
                            {"PauseScreen", pause},
                            {"QuitPopUp", ask_to_quit},
                            {"TaskCompleteView", complete_a_task},
                            {"BabysCare", in_the_baby_s_care},
                            {"BathsNextButton", reach_the_bath_s_next_button}};
  for (int level = 1; level <= MaxLevel; ++level) {
    places.push_back(
        {"Level" + std::to_string(level), [level](Child& child) { at_first_hint(child, level); }});
    places.push_back({"LevelComplete" + std::to_string(level), complete(level)});
  }
  return places;
}

class WaysOut : public testing::TestWithParam<Place> {};

// Whichever asks first counts, and the other does nothing at all: no click, count, level number,
// flag, host call or used-up button. Ending the game beats any change, but what a press did before
// it stays done. After a return to the scene, the way out that lost works as it does alone.
TEST_P(WaysOut, OfTwoInOneFrameOnlyTheFirstLeavesATraceAndTheOtherStillWorksAfterAReturn) {
  const Place& place = GetParam();
  const std::vector<WayOut> ways_out = place.ways_out();
  const auto alone = [&place](const WayOut& way_out) {
    return run(place.reach, [way_out](Child& child) { way_out(child, 0); });
  };
  std::vector<std::pair<WayOut, Trace>> leaving;
  for (const WayOut& way_out : ways_out) {
    if (Trace trace = alone(way_out); trace.left()) leaving.emplace_back(way_out, std::move(trace));
  }
  ASSERT_FALSE(leaving.empty());

  for (const auto& [first, first_alone] : leaving) {
    for (const auto& [second, second_alone] : leaving) {
      if (&first == &second) continue;
      SCOPED_TRACE(first.name + ", then " + second.name);
      const Trace together = run(
          place.reach,
          [&](Child& child) {
            first(child, 0);
            second(child, 1);
          },
          [&](Child& child) {
            if (!is_cover(Child::scene_name())) return;
            return_from_cover(child);
            second(child, 0);
            child.run_ahead_to_a_new_scene();
            child.wait(1.5s);
          });

      EXPECT_EQ(together.in_the_frame, first_alone.in_the_frame);
      EXPECT_EQ(together.play_counts, first_alone.play_counts);
      if (second_alone.ends()) {
        EXPECT_TRUE(together.ends());
        continue;
      }
      EXPECT_EQ(together.after, first_alone.after);
      EXPECT_EQ(together.scene, first_alone.scene);
      EXPECT_EQ(together.level, first_alone.level);
      if (is_cover(together.scene)) {
        EXPECT_EQ(together.scene_afterwards, second_alone.scene);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, WaysOut, testing::ValuesIn(every_place()),
                         [](const testing::TestParamInfo<Place>& info) { return info.param.name; });

// --- Every way out, in the frame after a timer or an action asked for a change ---

/// Brings the change on, and stops in the frame in which it has been asked for.
std::function<void(Child&)> until_it_is_asked(const std::function<void(Child&)>& reach,
                                              const Inputs& start) {
  return [reach, start](Child& child) {
    reach(child);
    start(child);
    child.wait_until([] { return stage().is_due(); }, 60s);
  };
}

std::vector<Place> every_asked_change() {
  const auto nothing = [](Child&) {};
  return {{"SplashsEnd", until_it_is_asked(nothing, nothing)},
          {"LoadingScreensEnd", until_it_is_asked(complete(1),
                                                  [](Child& child) {
                                                    child.tap("zq_level_complete_Next.png");
                                                    child.wait_for_scene("Loading_screen_new");
                                                  })},
          {"ResumesPop", until_it_is_asked(pause, tap_with(1, "zq_setting_Resume.png"))},
          {"BathsHandOver",
           until_it_is_asked(reach_the_bath_s_next_button, tap_with(1, "next_btn.png"))}};
}

class AskedChange : public testing::TestWithParam<Place> {};

TEST_P(AskedChange, LeavesNoWayOutOfTheSceneAnythingToDo) {
  const Place& place = GetParam();
  const std::vector<WayOut> ways_out = place.ways_out();
  const Trace untouched = run(
      place.reach, [](Child&) {}, nullptr, Settle::No);
  EXPECT_TRUE(untouched.left());

  for (const WayOut& way_out : ways_out) {
    SCOPED_TRACE(way_out.name);
    const Trace touched = run(
        place.reach, [&](Child& child) { way_out(child, 0); }, nullptr, Settle::No);
    EXPECT_EQ(touched.in_the_frame, untouched.in_the_frame);
    EXPECT_EQ(touched.after, untouched.after);
    EXPECT_EQ(touched.scene, untouched.scene);
    EXPECT_EQ(touched.play_counts, untouched.play_counts);
    EXPECT_EQ(touched.level, untouched.level);
  }
}

INSTANTIATE_TEST_SUITE_P(, AskedChange, testing::ValuesIn(every_asked_change()),
                         [](const testing::TestParamInfo<Place>& info) { return info.param.name; });

// --- The activity is heard again only once it is back on top ---

struct Return {
  const char* name;
  void (*cover)(Child&);
  const char* button;

  friend void PrintTo(const Return& ret, std::ostream* out) { *out << ret.name; }
};

class CoverReturn : public testing::TestWithParam<Return> {
 public:
  static void tap_pause(Child& child) { child.tap("level_Button.png"); }
  static void tap_key(Child& child) { child.press_key(); }
};

TEST_P(CoverReturn, LetsTheActivityBeHeardOnlyOnceItIsBackOnTop) {
  Child child;
  at_first_hint(child, 6);
  child.tap("nul_down.png");
  child.wait(0.5s);
  ASSERT_THAT(Child::loops(), ElementsAre("tap_water_sound.mp3"));
  GetParam().cover(child);
  child.wait(1s);

  press(child, GetParam().button);
  lift(child, GetParam().button);
  child.wait_until([] { return stage().is_due(); });
  EXPECT_THAT(Child::loops(), IsEmpty()) << "in the last frame of " << Child::scene_name();
  child.wait(Player::kFrame);
  EXPECT_EQ(Child::scene_name(), "mom_bath_view");
  EXPECT_THAT(Child::loops(), ElementsAre("tap_water_sound.mp3"));
}

INSTANTIATE_TEST_SUITE_P(
    , CoverReturn,
    testing::Values(Return{"Resume", CoverReturn::tap_pause, "zq_setting_Resume.png"},
                    Return{"Close", CoverReturn::tap_pause, "zq_setting_Close.png"},
                    Return{"No", CoverReturn::tap_key, "Exit_No_New.png"}),
    [](const testing::TestParamInfo<Return>& info) { return info.param.name; });

}  // namespace
}  // namespace quillobar

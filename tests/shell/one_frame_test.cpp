// Inputs that share a frame: only the scene change that counts leaves a trace, and nothing of an
// activity sounds while a cover is on top of it.
#include "app/shared_state.h"
#include "app/stagecraft.h"
#include "shell/completion_panel.h"
#include "support/catalogues.h"
#include "support/housework.h"
#include "support/play_through.h"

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
  std::vector<std::string> in_the_frame = {};
  std::vector<std::string> after = {};
  std::vector<int> play_counts = {};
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

Trace run(const Case& c, const Inputs& inputs) {
  Child child;
  c.reach(child);
  child.wait_until([] { return !stage().is_changing(); });
  child.forget_events();
  const Seconds frame = child.time();

  inputs(child);
  child.run_ahead_to_a_new_scene();
  if (is_cover(Child::scene_name())) {
    EXPECT_THAT(Child::heard(), IsEmpty()) << "as soon as it covers the activity";
  }
  child.wait(1.5s);
  if (is_cover(Child::scene_name())) {
    EXPECT_THAT(Child::heard(), IsEmpty()) << "while it covers the activity";
  }

  Trace trace{.scene = Child::scene_name(), .continued = continued};
  for (const Event& event : child.events()) {
    (event.time == frame ? trace.in_the_frame : trace.after).push_back(describe(event));
  }
  for (int level = 1; level <= MaxLevel; ++level) {
    trace.play_counts.push_back(store().get_int(numbered("LevelPlay%d", level)));
  }
  return trace;
}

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

}  // namespace
}  // namespace quillobar

// A palm on a button that changes the scene: both fingers reach the scene that was on top.
#include "app/shared_state.h"
#include "app/stagecraft.h"
#include "shell/completion_panel.h"
#include "support/play_through.h"

namespace quillobar {
namespace {
using enum Event::Kind;

// A coin_panal must exist by now, since front() on an empty list is undefined. The cast is there
// because Child::all hands out const nodes.
coin_panal& panel() { return const_cast<coin_panal&>(*Child::all<coin_panal>().front()); }

void open_main_menu(Child& child) {
  child.wait_for_scene("main_screen", 70s);
  child.wait(1s);
}

void ask_to_quit(Child& child) {
  child.open_level(1);
  child.press_key();
  child.wait(1s);
}

void pause(Child& child) {
  child.open_level(1);
  child.tap("level_Button.png");
  child.wait(1.5s);
}

void complete_the_level(Child& child) {
  child.open_level(1);
  panel().NextAdCall();
  child.wait(4s);
}

// Kept at file level because the callback that counts runs after complete_a_task has returned,
// when Continue is pressed.
int continued = 0;

void complete_a_task(Child& child) {
  child.answer("MoreCall(4)", "3");  // seconds of play before the task-complete view
  child.open_level(1);
  // Four seconds outlast the 3 answered above, so the view is due by the time NativeCall is made.
  child.wait(4s);
  continued = 0;
  panel().NativeCall([] { ++continued; });
  child.wait(4s);
}

struct Press {
  const char* button;
  void (*reach)(Child&);
  /// What comes to the top, if anything.
  std::vector<std::string> scenes;
  /// What else holds after the press, once.
  bool (*once)() = [] { return true; };
};

// The count of 1 tells one start of the level from two, which LEVELNO alone could not.
bool level_2_played_once() { return LEVELNO == 2 && LevelValue[2] == 1; }

TEST(TwoFingers, OnAButtonThatChangesTheSceneChangeItOnce) {
  const std::vector<Press> presses{
      {"zq_Paly.png", open_main_menu, {"LevelScreen_New"}},
      {"Level_Screen_1.png",
       [](Child& child) { child.open_level_list(); },
       {"bag_pack_view"},
       [] { return LEVELNO == 1 && LevelValue[1] == 1; }},
      {"Exit_Yes_New.png", ask_to_quit, {"LevelScreen_New"}},
      {"Exit_No_New.png", ask_to_quit, {"bag_pack_view"}},
      {"Level_Screen_2.png", ask_to_quit, {"mommy_check_up"}, level_2_played_once},
      {"Level_Screen_2.png", pause, {"mommy_check_up"}, level_2_played_once},
      {"zq_setting_Home.png", pause, {"main_screen"}},
      {"zq_level_complete_Next.png",
       complete_the_level,
       {"Loading_screen_new"},
       [] { return LEVELNO == 2; }},
      {"zq_task_Continue.png", complete_a_task, {}, [] { return continued == 1; }},
  };
  for (const Press& press : presses) {
    Child child;
    press.reach(child);
    const std::string pressed = Child::scene_name();
    // The scenes passed on the way here must be forgotten, or they would be taken for results of
    // the press.
    child.forget_events();

    child.tap_with_two_fingers(Child::centre_of(press.button));
    child.wait(1.5s);
    // The whole list is compared, so a scene that comes up twice fails even if the right one ends
    // on top. Continue expects an empty list, and there the callback's count shows that the press
    // worked once.
    EXPECT_EQ(child.names_of(Scene), press.scenes) << press.button << " in " << pressed;
    EXPECT_TRUE(press.once()) << press.button << " in " << pressed;
  }
}

}  // namespace
}  // namespace quillobar

/*
 * Describes the game's screens as data and brings one of them up in the running game. A plain
 * screen is just a scene maker, while the two completion views start level 1 and then run a step
 * that calls the view up. bring_to_rest replaces the scene, runs that step a frame later, polls
 * until the view's button is at full size, and then lets the settling time pass. Time moves
 * through the caller's `wait`, so the same list serves a simulated clock and a real one.
 */
#include "support/screens.h"

#include <stdexcept>

#include "activities/common/activity.h"
#include "activities/newborn/baby_care/baby_view.h"
#include "app/shared_state.h"
#include "shell/completion_panel.h"
#include "shell/level_list.h"
#include "shell/level_map.h"
#include "shell/loading_screen.h"
#include "shell/main_menu.h"
#include "shell/pause_screen.h"
#include "shell/quit_popup.h"
#include "shell/splash.h"

namespace quillobar {
namespace {

// Relies on the activity being the first child of the top scene. On a scene with another kind of
// layer the cast throws std::bad_cast.
Activity& activity() { return dynamic_cast<Activity&>(*stage().top()->children().front()); }

// Looks among the activity's direct children and takes the first match.
coin_panal& panel() {
  for (const auto& node : activity().children()) {
    if (auto* panel = dynamic_cast<coin_panal*>(node.get())) return *panel;
  }
  throw std::runtime_error("the activity has no completion panel");
}

/// As when the task just done has put its hint away.
void put_hint_away() {
  activity().cancel_pending_hint();
  activity().hide_hint();
}

}  // namespace

std::vector<Screen> every_screen() {
  std::vector<Screen> screens{{.name = "splash",
                               .create = VexmoLoading_Screen::createScene,
                               .settling = 2s,
                               .moves_on = true},
                              {.name = "main menu", .create = main_screen::createScene},
                              {.name = "level list", .create = LevelScreen_New::createScene},
                              {.name = "pause screen", .create = Setting_screen::createScene},
                              {.name = "quit pop-up", .create = Exit_PopUp_Ad_View_New::scene},
                              {.name = "loading screen",
                               .create = Loading_screen_new::createScene,
                               .settling = 2s,
                               .moves_on = true}};
  for (int level = 1; level <= MaxLevel; ++level) {
    screens.push_back({.name = "level " + std::to_string(level), .create = levelScene(level)});
    // The baby's scene follows its level directly. With MaxLevel at 8 the list would hold 6 + 8 +
    // 1 + 2 = 17 screens.
    if (level == 4)
      screens.push_back({.name = "level 4, the baby", .create = baby_view::createScene});
  }
  screens.push_back({.name = "task-complete view",
                     .create = levelScene(1),
                     .then =
                         [] {
                           put_hint_away();
                           NativeADTimeCount =
                               Firebase_NativeADTimeCount;  // an advertisement is due
                           panel().NativeCall([] {});
                         },
                     .button = "zq_task_Continue.png",
                     .still = true});
  screens.push_back({.name = "level-complete view",
                     .create = levelScene(1),
                     .then =
                         [] {
                           put_hint_away();
                           activity().end_particle();
                         },
                     .button = "zq_level_complete_Next.png"});
  return screens;
}

void bring_to_rest(const Screen& screen, const std::function<void(Seconds)>& wait) {
  stage().replace(screen.create);
  wait(Player::kFrame);
  screen.then();
  const auto has_grown_in = [&screen] {
    // The sprites are looked up afresh on each poll, because the view may not exist yet; an empty
    // result counts as not grown.
    const auto buttons = Child::sprites(screen.button);
    return !buttons.empty() && buttons.front()->scale().x == 1 && Child::sees(*buttons.front());
  };
  // On the real clock a busy machine may leave the game's time far behind.
  for (int waits = 0; !screen.button.empty() && !has_grown_in(); ++waits) {
    // 600 waits of 0.1 s allow a view one minute. Screens without a button skip this loop.
    if (waits == 600) throw std::runtime_error(screen.name + " never grows in");
    wait(0.1s);
  }
  wait(screen.settling);
}

}  // namespace quillobar

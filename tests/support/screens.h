#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/child.h"

// Every screen that the game can rest on, as the counters test and the benchmark bring them up.
namespace quillobar {

/// A screen brought up in one game after another: a scene made afresh, or a view called up in the
/// first level as the end of a task or of the level calls it up.
struct Screen {
  std::string name;
  SceneMaker create;
  /// Run on its first frame.
  std::function<void()> then = [] {};
  /// The button that a view grows in with.
  std::string_view button = {};
  /// How long it is left alone before it is at rest, once a view's button has grown in, when what
  /// came with it has ended. The splash and the loading screen move on by themselves after a few
  /// seconds, and so settle for less.
  Seconds settling = 3s;
  /// It moves on by itself a few seconds after that.
  bool moves_on = false;
  /// Nothing on it moves once it is at rest.
  bool still = false;
};

/// The splash, the menus, the loading screen, every level at its first task (and the fourth's
/// second scene), and the task-complete and level-complete views.
std::vector<Screen> every_screen();

/// Brings the screen up in the game that is running and lets it come to rest. `wait` lets that
/// much time pass in the game.
void bring_to_rest(const Screen& screen, const std::function<void(Seconds)>& wait);

}  // namespace quillobar

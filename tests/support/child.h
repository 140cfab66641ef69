#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/sprite.h"
#include "replay/player.h"

namespace quillobar {

/// Whether the task-complete view never comes up between two tasks, or always does.
enum class Gate { Open, Closed };

/// The real assets, and a host whose interstitial is loaded, so that the splash is short.
PlayerOptions usual_options(Gate gate = Gate::Open);

/// Plays the real game the way a child does: by looking, listening and touching.
///
/// Points are in the space of the top scene's layer, so they hold under a banner too. What cannot
/// be found or never happens is thrown as std::runtime_error.
class Child : public Player {
 public:
  explicit Child(PlayerOptions options = usual_options()) : Player(std::move(options)) {}

  // --- Looking and listening ---

  /// The top scene's nodes of a kind, depth first in the order they were added.
  template <class Kind = Sprite>
  static std::vector<const Kind*> all() {
    std::vector<const Kind*> found;
    visit([&](const Node& node) {
      if (const auto* match = dynamic_cast<const Kind*>(&node)) found.push_back(match);
    });
    return found;
  }
  /// The sprites that have that picture now, seen or not.
  static std::vector<const Sprite*> sprites(std::string_view image);
  /// The first of them.
  static const Sprite& sprite(std::string_view image);
  /// True if some of it is on the screen, and it is neither hidden nor transparent.
  static bool sees(const Node& node);
  static bool sees(std::string_view image);
  static int count_seen(std::string_view image);
  static bool sees_particles(std::string_view file);
  static Vec2 centre_of(const Node& node);
  static Vec2 centre_of(std::string_view image) { return centre_of(sprite(image)); }
  /// Where the hint hand's fingertip is, if the hand is shown.
  static std::optional<Vec2> fingertip();

  static std::vector<std::string> loops() { return audio().audible_loops(); }
  /// Every effect heard now, one-shots too.
  static std::vector<std::string> heard() { return audio().audible(); }
  /// Since the start or the last forget_events(). Host calls are spelled as by Event::call().
  std::vector<std::string> names_of(Event::Kind kind) const;
  int times_heard(std::string_view sound) const;

  /// Writes `name`.png to the folder in QUILLOBAR_SHOTS, if that is set.
  void snapshot(const std::string& name);

  // --- Touching: only move() and what is made of it takes time, a frame a move ---
  //
  // A scene that a touch or the key asks for is there at once: the frame that brings it up is run
  // ahead, and taken from the next wait.

  void down(Vec2 point, int finger = 0);
  void move(Vec2 point, int finger = 0);
  /// Lifts the finger where it is.
  void up(int finger = 0);
  void touch(TouchPhase phase, Vec2 point, int finger = 0);
  void tap(Vec2 point);
  void tap(std::string_view image) { tap(centre_of(image)); }
  /// Fingers 0 and 1 come down there in one frame, and are lifted in the same frame.
  void tap_with_two_fingers(Vec2 point);
  /// Moves the finger that is down in a straight line.
  void slide_to(Vec2 point);
  void drag(Vec2 from, Vec2 to);
  void drag(std::string_view image, Vec2 to) { drag(centre_of(image), to); }
  /// Wiggles the finger that is down around a point, for that many moves.
  void rub(Vec2 point, int moves);
  void press_key() {
    engine().key_released();
    run_ahead_to_a_new_scene();
  }

  // --- Several in one frame: send them, then run ahead to the scene that they asked for ---

  /// Hands the touch to the game, whose answer may wait for the next frame.
  void send(TouchPhase phase, Vec2 point, int finger);
  /// Runs the frame that brings up a scene asked for since the last one, if any.
  void run_ahead_to_a_new_scene();

  // --- Finding the way ---

  /// Waits frame by frame, and gives how long it took.
  Seconds wait_until(const std::function<bool()>& happened, Seconds patience = 30s);
  /// The frame that brought the scene up counts as run ahead, as after a touch.
  Seconds wait_for_scene(std::string_view name, Seconds patience = 30s);
  /// Waits for the hint hand, pressing Continue if the task-complete view comes first, and then a
  /// moment more for touches to be unlocked.
  void wait_for_hint();
  /// Watches the hand go its way, puts a finger down where that starts, and gives where it ends.
  Vec2 take_what_the_hint_shows();
  /// Presses Continue if it is there, and says so.
  bool continue_if_asked();
  static bool sees_level_complete();

  /// From the splash or the main menu.
  void open_level_list();
  /// From there or the level list.
  void open_level(int level);

 private:
  static const Node& layer();
  static void visit(const std::function<void(const Node&)>& visitor, const Node* node = nullptr);

  std::map<int, Vec2> fingers_;
};

}  // namespace quillobar

#pragma once

#include <list>
#include <optional>

#include "activities/common/sound_loop.h"
#include "activities/common/tool.h"
#include "app/stagecraft.h"
#include "engine/scene/particles.h"

namespace quillobar {

class coin_panal;

/// The hint hand's "tap here": it pokes back and forth between two points.
struct TapHint {
  Vec2 rest;
  Vec2 poke;
};

/// Which voice clips praise the player. A and B keep silent one time in eleven.
enum class Praise { ListA, ListB, ListBAlways };

/// Where an activity differs from the others before it has built anything.
struct ActivityTraits {
  Praise praise = Praise::ListA;
  /// From the start of the finale to the call for the level-complete view.
  Seconds finale_time = 2s;
  /// The level whose icon-ad spot it claims at once, if any.
  std::optional<int> icon_ad_level = std::nullopt;
  bool clears_reward_listener = true;
  bool key_asks_to_quit = true;
};

/// What follows when a tool is let go too early.
struct Retry {
  bool with_hint = true;
  Seconds hint_delay = 0.5s;
};

/// The skeleton of every activity: the completion panel, the tick, touches and their lock, the hint
/// hand, tools, praise, the hand-over from task to task, and the finale.
///
/// The operations are public so that shared tasks can be written against them.
class Activity : public Layer {
 public:
  // --- Touches ---

  /// The latest touch, in the layer's space.
  Vec2 touch_point;
  /// While set, new touches do not reach press(). Their moves and lifts still reach drag() and
  /// release().
  bool touch_lock = false;

  bool touches(const Node* node) const { return node->accepts_press(touch_point); }
  /// Replaces any unlock that is pending.
  void unlock_after(Seconds delay) { schedule_once(&Activity::touch_manage, delay); }
  void lock_for(Seconds time);
  /// Also cancels a pending unlock.
  void lock_for_good();

  // --- The hint hand ---

  Sprite* hint_hand = nullptr;
  Vec2 hint_start;
  Vec2 hint_end;

  void hide_hint() const;
  /// The path that the hand will show from the next hint_after() on.
  void set_hint_path(const HintPath& path);
  void hint_after(Seconds delay) { schedule_once(&Activity::callhandpointer, delay); }
  void hint_after(Seconds delay, const HintPath& path);
  void cancel_pending_hint() { unschedule(&Activity::callhandpointer); }
  /// Starts the hand poking, but leaves it hidden until show_hint_after().
  void set_tap_hint(const TapHint& tap) const;
  void show_hint_after(Seconds delay) const { hint_hand->run(after(delay, appear())); }
  void tap_hint_after(Seconds delay, const TapHint& tap) const;

  // --- Tools ---

  /// Takes the tool if the touch is on it, and says so.
  bool take(const Tool& tool) const;
  /// The same, and a tool that is taken locks touches until its release or its work unlocks them.
  bool take_and_lock(const Tool& tool);
  /// The tool was let go before its work was done: it goes home, to be taken again.
  void let_go(const Tool& tool, const Retry& retry = {});
  /// Puts a hidden probe at `offset` from the finger, and gives its box.
  Rect reach(Sprite* probe, Vec2 offset) const;

  // --- Sounds and effects ---

  /// Preloads the praise, the tap and the applause, and then `others`.
  static void preload_sounds(std::initializer_list<std::string_view> others);
  /// Starts a loop that lasts until all sounds are stopped or the activity goes.
  Action loop_sound(std::string_view sound);

  void praise_after(Seconds delay) { schedule_once(&Activity::appreciate_sound, delay); }
  /// A task's usual reward: a chime now, and praise a moment later.
  void chime_and_praise();
  /// The same, both after `delay`.
  void chime_and_praise_after(Seconds delay);

  static constexpr Look kBurst{.z = 10};
  /// Emits particles for a moment.
  Particles* burst(std::string_view file, Vec2 position, const Look& look = kBurst,
                   Seconds duration = 0.5s);
  /// Shows particles in full flow for a moment, starting after `delay`.
  void burst_after(Seconds delay, std::string_view file, Vec2 position, Look look = kBurst,
                   Seconds duration = 0.5s);

  // --- From task to task ---

  /// Passes the completion panel's gate, and then has `open_next` run on a frame of its own.
  template <std::derived_from<Activity> Self>
  void hand_over(void (Self::*open_next)()) {
    next_check = static_cast<Check>(open_next);
    pass_gate();
  }
  template <std::derived_from<Activity> Self>
  void hand_over(void (Self::*open_next)(), Seconds delay) {
    next_check = static_cast<Check>(open_next);
    run(after(delay, call([this] { pass_gate(); })));
  }
  /// Has `open_next` run on the next frame, with no gate.
  template <std::derived_from<Activity> Self>
  void hand_over_directly(void (Self::*open_next)()) {
    next_check = static_cast<Check>(open_next);
    schedule_once(&Activity::GetCheck, 0s);
  }

  /// Stars and applause.
  void celebrate();
  /// The finale: the celebration, and then the level-complete view.
  void end_particle();

 protected:
  explicit Activity(const ActivityTraits& traits);

  /// Adds the hand, hidden. To be called once the layout stands.
  void add_hint_hand();

  /// A finger comes down, whether touches are locked or not. Runs before press().
  virtual void press_despite_lock() {}
  virtual void press() = 0;
  virtual void drag() = 0;
  virtual void release() = 0;

  coin_panal* panel = nullptr;

 private:
  using Check = void (Activity::*)();

  Claim onTouchBegan(const Touch& touch) final;
  void onTouchMoved(const Touch& touch) final;
  void onTouchEnded(const Touch& touch) final;
  /// A touch that the system or a covering scene takes away ends as a lift there would.
  void onTouchCancelled(const Touch& touch) final;
  void onKeyReleased() final;

  void touch_manage() { touch_lock = false; }
  void callhandpointer();
  void appreciate_sound();
  void pass_gate();
  void GetCheck() { (this->*next_check)(); }

  ActivityTraits traits;
  Check next_check = nullptr;
  std::list<SoundLoop> loops;
};

}  // namespace quillobar

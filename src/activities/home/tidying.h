#pragma once

#include <functional>
#include <span>

#include "activities/common/activity.h"

namespace quillobar {

/// A container in two pictures, between which things fall. Only the front catches them.
struct Bin {
  Sprite* back;
  Sprite* front;
  /// Whether it shakes when an item is taken or delivered.
  bool wiggles = true;

  /// After a second, rises from below the screen to these places.
  void come(Vec2 back_place, Vec2 front_place) const;
  /// After half a second, sinks below the screen.
  void leave() const;
  /// How it leaves, for whatever goes with it.
  static Action sink();
};

/// How a delivered item gets into its bin.
struct Drop {
  /// Over the opening.
  Vec2 spot;
  Action motion;
  std::string_view sound;
  std::string_view particles;

  /// Flung up, it spins and shrinks away on its way down.
  static Drop throw_away(Vec2 spot, Vec2 bottom);
  /// It hops in, and then does `settle`.
  static Drop put_away(Vec2 spot, Vec2 bottom, Action settle);
};

/// A task: things lie about the room, and are dragged into a bin one at a time.
class Tidying {
 public:
  struct Plan {
    std::span<Sprite* const> items;
    /// One for each item or none at all: shown, with a chime, when the player needs reminding.
    std::span<Particles* const> sparkles = {};
    Bin bin;
    Drop drop;
    HintPath hint;
    /// Called as the bin, with everything in it, gets ready to leave.
    std::function<void()> on_done;
  };

  Tidying(Activity& activity, Plan plan) : activity(activity), plan(std::move(plan)) {}
  Tidying(const Tidying&) = delete;
  Tidying& operator=(const Tidying&) = delete;

  /// Lets items be taken from now on, and shows the way after `hint_delay`.
  void open(Seconds hint_delay);

  // These do nothing before open() or after the last item.
  void press();
  void drag();
  void release();

 private:
  enum class Step { Waiting, TakeItem, CarryItem };

  void rescue_stopped_item() const;
  void deliver();
  void shake_bin() const;
  void remind_later();
  void table_object_scalling() const;
  void finish();

  Activity& activity;
  Plan plan;
  Step step = Step::Waiting;
  int take_count = 0;
  int delivered_count = 0;
  /// The item taken last, and where it lay.
  Sprite* held_item = nullptr;
  Vec2 item_home;
};

}  // namespace quillobar

#pragma once

#include <functional>
#include <span>

#include "activities/common/activity.h"
#include "activities/common/meter.h"
#include "activities/common/rubbing.h"

namespace quillobar {

/// What a cleaning tool is like, in whichever room.
struct Cleaner {
  std::string_view sound;
  /// From the finger.
  Vec2 working_end;
};

inline constexpr Cleaner kMop{"salting.mp3", {-10, -70}};
inline constexpr Cleaner kDuster{"towel_use.mp3", {-70, 30}};

/// A task: a tool comes in with a meter, and is rubbed over dirty spots until they are gone.
class Scrubbing {
 public:
  /// From the last stroke until the tool and the meter are off the screen.
  static constexpr Seconds kExitTime = 1.5s;

  struct Plan {
    Cleaner cleaner;
    Sprite* tool;
    /// Seen while the tool works, if it has such.
    Node* effect = nullptr;
    Sprite* probe;
    std::span<Sprite* const> spots;
    /// Where the tool comes in to, and where it goes whenever it is let go.
    Vec2 entrance;
    Vec2 home;
    HintPath hint;
    Meter meter;
    Vec2 meter_place;
    Vec2 meter_exit;
    /// Called at the last stroke. Touches stay locked for the next task to unlock.
    std::function<void()> on_done;
  };

  Scrubbing(Activity& activity, Plan plan);

  /// After `delay` the tool and the meter take a second to come in.
  void open(Seconds delay, Seconds hint_delay);

  // These do nothing before open() or after the last stroke.
  void press();
  void drag();
  void release();

 private:
  enum class Step { Waiting, TakeTool, Rub };

  void reward(const Sprite& spot);
  void finish();

  Activity& activity;
  Plan plan;
  SoundLoop sound;
  Tool tool;
  Rubbing rubbing;
  Step step = Step::Waiting;
};

}  // namespace quillobar

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/motion/action.h"
#include "engine/motion/easing.h"

// The vocabulary of timed actions. Each takes its starting values from the node at the moment it
// starts, not when it is queued.
namespace engine {

/// Runs the steps one after another, carrying left-over time from each into the next.
Action sequence(std::vector<Action> steps);
template <class... Rest>
Action sequence(Action first, Rest... rest) {
  return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// Starts all parts at once, and lasts as long as the longest.
Action together(std::vector<Action> parts);
template <class... Rest>
Action together(Action first, Rest... rest) {
  return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// Runs `round` so many times.
Action repeat(int times, Action round);
/// Runs `round`, which must take time, until it is stopped.
Action forever(Action round);

Action wait(Seconds duration);
/// A sequence that starts with a wait.
template <class... Steps>
Action after(Seconds delay, Steps... steps) {
  return sequence(wait(delay), std::move(steps)...);
}

/// Takes no time. The call-back may start and stop any action or timer, and add nodes.
Action call(std::function<void()> callback);
Action appear();
Action vanish();
Action place(Vec2 position);

/// Moves and jumps add their displacement frame by frame, so several at once add up.
Action move_to(Vec2 position, Seconds duration, Ease ease = Ease::Linear);
Action move_by(Vec2 offset, Seconds duration, Ease ease = Ease::Linear);
Action jump_to(Vec2 position, float height, int jumps, Seconds duration);
/// One jump on the spot.
Action hop(float height, Seconds duration);

Action scale_to(float scale, Seconds duration, Ease ease = Ease::Linear);
Action scale_to(Vec2 scale, Seconds duration, Ease ease = Ease::Linear);
Action skew_to(Vec2 degrees, Seconds duration);
/// Starts from the present angle modulo 360, so "to 720" turns every time it runs.
Action rotate_to(float degrees, Seconds duration);
Action rotate_by(float degrees, Seconds duration);
/// Like rotate_to(), but about the vertical axis.
Action turn_to(float degrees, Seconds duration);
/// The opacity reaches its goal only at the very end.
Action fade_to(int opacity, Seconds duration);

/// For sprites: changes the picture.
Action change_image(std::string image);
/// For sprites: shows each frame in turn and stays on the last.
Action animate(const std::vector<std::string>& frames, Seconds frame_time);
/// For progress bars.
Action fill_to(float percent, Seconds duration);

/// Plays an effect once.
Action play_sound(std::string sound);
Action stop_all_sounds();

/// A change of one's own: `begin` looks at the node and gives the function that applies each share
/// of the way.
using Blend = std::function<void(float share)>;
Action tween(Seconds duration, Ease ease, std::function<Blend(Node&)> begin);

}  // namespace engine

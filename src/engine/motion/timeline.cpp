/*
 * Keeps the runs in a list and plays them frame by frame. Stopping just sets a flag, and advance()
 * erases flagged runs after its walk, so call-backs can stop runs without upsetting the iteration.
 */
#include "engine/motion/timeline.h"

#include "engine/scene/node.h"

namespace engine {

void Timeline::start(Node& node, Action action, Timer timer) {
  runs_.push_back({{node}, std::move(action), timer});
}

void Timeline::stop(const Node& node, Timer timer) {
  for (Run& run : runs_) {
    if (run.is_live_on(node) && run.timer == timer) run.actor.stopped = true;
  }
}

void Timeline::forget(const Node& node) {
  for (Run& run : runs_) {
    if (run.is_live_on(node)) run.actor.stopped = true;
  }
}

bool Timeline::runs_action(const Node& node) const {
  return std::ranges::any_of(runs_,
                             [&](const Run& run) { return run.is_live_on(node) && !run.timer; });
}

void Timeline::advance(const Node& scene, Seconds frame_time) {
  // Runs that call-backs start now come after these, and wait for the next frame.
  auto run = runs_.begin();
  for (std::size_t left = runs_.size(); left > 0; --left, ++run) {
    // The flag comes first, because a run stopped by forget() may refer to a destroyed node. Runs
    // of other scenes are passed over before time is added, so they pause.
    if (run->actor.stopped || &run->actor.node.root() != &scene) continue;
    if (!run->playback) run->playback = run->action.start(run->actor);
    run->elapsed += frame_time;
    if (run->action.play(run->playback, run->elapsed)) run->actor.stopped = true;
  }
  runs_.remove_if([](const Run& each) { return each.actor.stopped; });
}

}  // namespace engine

/*
 * Builds the ready-made actions, mostly from play_in_turn(), which walks through child actions,
 * and tween(), which feeds eased shares to a Blend. An action's starter holds the unchanging
 * recipe, while the playback it returns holds the state of one run. Many playbacks refer to
 * captures inside the starter instead of copying them, so they depend on the action staying alive.
 */
#include "engine/motion/actions.h"

#include <cassert>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/progress_bar.h"

namespace engine {
namespace {

/// Plays `count` actions back to back; `step_at` gives each by its index.
template <class StepAt>
Action::Playback play_in_turn(Actor& actor, double count, StepAt step_at) {
  // One call may finish several steps. With steps of 0.1s and 0.3s, a call at 0.15s plays the
  // first to its end and the second up to 0.05s.
  return [&actor, count, step_at, index = std::size_t{0}, began = Seconds::zero(),
          playback = Action::Playback()](Seconds elapsed) mutable {
    // The flag is read again before each step, since the step just played may have stopped the
    // run. The count is a double because forever() passes kEndless.count().
    for (; static_cast<double>(index) < count && !actor.stopped; ++index) {
      const Action& step = step_at(index);
      // A step starts only when its turn comes, so it sees the node as the steps before it left
      // it.
      if (!playback) playback = step.start(actor);
      if (!step.play(playback, elapsed - began)) return;
      // Adds the nominal duration, not the time of the frame, so that the surplus goes to the next
      // step.
      began += step.duration();
      // An empty playback makes the next pass start afresh, even when rounds() hands out the same
      // action again.
      playback = nullptr;
    }
  };
}

Action rounds(double count, Action round) {
  const Seconds duration = round.duration() * count;
  return {duration, [count, round = std::move(round)](Actor& actor) {
            return play_in_turn(
                actor, count, [&](std::size_t) -> auto& { return round; });
          }};
}

// At 0s the first play() already reaches the end, so the change is made once in each run.
Action instant(std::function<void(Node&)> change) {
  return {0s, [change = std::move(change)](Actor& actor) -> Action::Playback {
            return [&](Seconds) { change(actor.node); };
          }};
}

/// Exactly `to` at the end.
float between(float from, float to, float share) { return std::lerp(from, to, share); }
Vec2 between(Vec2 from, Vec2 to, float share) {
  return {between(from.x, to.x, share), between(from.y, to.y, share)};
}

// The height above a straight path, as one parabola per jump. With height 100 and 2 jumps, a share
// of 0.25 gives phase 0.5 and the full 100; shares of 0.5 and 1 give phase 0, back on the path.
struct Arc {
  float height = 0;
  int jumps = 0;

  float lift(float share) const {
    const float phase = std::fmod(share * static_cast<float>(jumps), 1.f);
    return height * 4 * phase * (1 - phase);
  }
};

/// Carries the node to `goal`. Whatever else moves it meanwhile shifts the whole path.
Blend travel(Node& node, Vec2 goal, Arc arc = {}) {
  return [&node, goal, arc, start = node.position(), last = node.position(),
          shift = Vec2{}](float share) mutable {
    // Any distance between where this blend left the node and where it is now came from elsewhere.
    // If it left x at 5 and x is now 7, the rest of the path moves by 2.
    shift = shift + (node.position() - last);
    last = between(start, goal, share) + Vec2{0, arc.lift(share)} + shift;
    node.set_position(last);
  };
}

// Hands absolute values to the setter, with `from` fixed at the start. Unlike travel(), it takes
// no account of other changes to the same property meanwhile.
template <class Target, class Value>
Blend blend(Target& target, void (Target::*set)(Value), Value from, Value to) {
  return [&target, set, from, to](float share) { (target.*set)(between(from, to, share)); };
}

}  // namespace

Action sequence(std::vector<Action> steps) {
  Seconds total{};
  for (const Action& step : steps) total += step.duration();
  return {total, [steps = std::move(steps)](Actor& actor) {
            return play_in_turn(
                actor, static_cast<double>(steps.size()), [&](std::size_t index) -> auto& {
                  return steps[index];
                });
          }};
}

Action together(std::vector<Action> parts) {
  Seconds longest{};
  for (const Action& part : parts) longest = std::max(longest, part.duration());
  return {longest, [parts = std::move(parts)](Actor& actor) -> Action::Playback {
            std::vector<Action::Playback> running;
            running.reserve(parts.size());
            // All parts start before any is played, so none sees the first step of another.
            for (const Action& part : parts) running.push_back(part.start(actor));
            return [&parts, &actor, running](Seconds elapsed) mutable {
              for (std::size_t i = 0; i < parts.size() && !actor.stopped; ++i) {
                // Clearing a finished part's playback keeps its final call from being repeated
                // while longer parts go on.
                if (running[i] && parts[i].play(running[i], elapsed)) running[i] = nullptr;
              }
            };
          }};
}

Action repeat(int times, Action round) { return rounds(times, std::move(round)); }

Action forever(Action round) {
  // A round of 0s would use up none of the elapsed time, and the loop in play_in_turn() would go
  // round without returning to the frame.
  assert(round.duration() > 0s);
  return rounds(kEndless.count(), std::move(round));
}

Action tween(Seconds duration, Ease ease, std::function<Blend(Node&)> begin) {
  return {duration, [duration, ease, begin = std::move(begin)](Actor& actor) -> Action::Playback {
            return [duration, ease, apply = begin(actor.node)](Seconds elapsed) {
              // The comparison makes the last share exactly 1, and spares a tween of 0s the
              // division by zero.
              apply(eased(ease, elapsed < duration ? static_cast<float>(elapsed / duration) : 1));
            };
          }};
}

Action wait(Seconds duration) {
  // The playback does nothing but must not be empty, because play() calls it and an empty
  // std::function throws.
  return {duration, [](Actor&) -> Action::Playback { return [](Seconds) {}; }};
}

Action call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action appear() { return instant(&Node::show); }

Action vanish() { return instant(&Node::hide); }

Action place(Vec2 position) {
  return instant([position](Node& node) { node.set_position(position); });
}

Action move_to(Vec2 position, Seconds duration, Ease ease) {
  return tween(duration, ease, [=](Node& node) { return travel(node, position); });
}

Action move_by(Vec2 offset, Seconds duration, Ease ease) {
  // The goal is worked out when a run starts, so repeating a move by 10 three times leads 30 away.
  return tween(duration, ease, [=](Node& node) { return travel(node, node.position() + offset); });
}

Action jump_to(Vec2 position, float height, int jumps, Seconds duration) {
  return tween(duration, Ease::Linear, [=](Node& node) {
    return travel(node, position, {height, jumps});
  });
}

Action hop(float height, Seconds duration) {
  return tween(duration, Ease::Linear, [=](Node& node) {
    // Start and goal are the same, which leaves the arc as the only movement.
    return travel(node, node.position(), {height, 1});
  });
}

Action scale_to(float scale, Seconds duration, Ease ease) {
  return scale_to(Vec2{scale, scale}, duration, ease);
}

Action scale_to(Vec2 scale, Seconds duration, Ease ease) {
  return tween(duration, ease,
               [=](Node& node) { return blend(node, &Node::set_scale, node.scale(), scale); });
}

Action skew_to(Vec2 degrees, Seconds duration) {
  return tween(duration, Ease::Linear,
               [=](Node& node) { return blend(node, &Node::set_skew, node.skew(), degrees); });
}

Action rotate_to(float degrees, Seconds duration) {
  return tween(duration, Ease::Linear, [=](Node& node) {
    // From 450 to 0 this turns back by 90, not 450. fmod keeps the sign, so -450 starts from -90.
    return blend(node, &Node::set_rotation, std::fmod(node.rotation(), 360.f), degrees);
  });
}

Action rotate_by(float degrees, Seconds duration) {
  return tween(duration, Ease::Linear, [=](Node& node) {
    // Needs no fmod, as whole turns in the start are in the goal too.
    return blend(node, &Node::set_rotation, node.rotation(), node.rotation() + degrees);
  });
}

Action turn_to(float degrees, Seconds duration) {
  return tween(duration, Ease::Linear, [=](Node& node) {
    return blend(node, &Node::set_turn, std::fmod(node.turn(), 360.f), degrees);
  });
}

Action fade_to(int opacity, Seconds duration) {
  return tween(duration, Ease::Linear, [opacity](Node& node) -> Blend {
    return [&node, opacity, from = node.opacity()](float share) {
      // The cast cuts towards zero: from 255 to 0, a share of 0.999 takes off 254 and leaves 1.
      node.set_opacity(from + static_cast<int>(static_cast<float>(opacity - from) * share));
    };
  });
}

Action change_image(std::string image) {
  // The cast throws std::bad_cast if the node is not a Sprite.
  return instant(
      [image = std::move(image)](Node& node) { dynamic_cast<Sprite&>(node).set_image(image); });
}

// Image changes take no time, so three frames of 0.1s last 0.3s, the last one included.
Action animate(const std::vector<std::string>& frames, Seconds frame_time) {
  std::vector<Action> steps;
  for (const std::string& frame : frames) {
    steps.push_back(change_image(frame));
    steps.push_back(wait(frame_time));
  }
  return sequence(std::move(steps));
}

Action fill_to(float percent, Seconds duration) {
  return tween(duration, Ease::Linear, [percent](Node& node) {
    auto& bar = dynamic_cast<ProgressBar&>(node);
    return blend(bar, &ProgressBar::set_percent, bar.percent(), percent);
  });
}

Action play_sound(std::string sound) {
  return call([sound = std::move(sound)] { audio().play(sound); });
}

Action stop_all_sounds() {
  return call([] { audio().stop_all(); });
}

}  // namespace engine

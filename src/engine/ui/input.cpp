/*
 * Routes each finger's touches to the listeners that claimed its start, and offers a released key
 * to every listener. The claims made at Began settle who hears the rest of that touch. Followers
 * are kept as plain pointers, so the nodes must stay alive until the finger ends or
 * forget_fingers() has run.
 */
#include "engine/ui/input.h"

namespace engine {
namespace {

std::vector<Node*> listeners_from_top(Node& scene) {
  std::vector<Node*> listeners;
  scene.collect_listeners(listeners);
  std::ranges::stable_sort(listeners, {}, &Node::global_order);
  // Reversing also puts the later collected first among equals: A0, B1, C0 sorts to A, C, B and is
  // visited as B, C, A.
  std::ranges::reverse(listeners);
  return listeners;
}

}  // namespace

void Input::touch(Node& scene, TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Began) {
    begin(scene, touch);
  } else {
    follow(phase, touch);
  }
}

void Input::begin(Node& scene, const Touch& touch) {
  follow(TouchPhase::Cancelled, touch);  // in case this finger's lift never arrived

  Finger finger{touch, {}};
  for (Node* listener : listeners_from_top(scene)) {
    const Claim claim = listener->onTouchBegan(touch);
    if (claim != Claim::None) finger.followers.push_back(listener);
    if (claim == Claim::Swallow) break;
  }
  fingers_[touch.finger] = std::move(finger);
}

void Input::follow(TouchPhase phase, const Touch& touch) {
  const auto found = fingers_.find(touch.finger);
  // Moves and lifts of a forgotten finger stop here until it begins anew.
  if (found == fingers_.end()) return;

  // A finger that is taken away ends where it was last seen, wherever the system says it went.
  if (phase != TouchPhase::Cancelled) found->second.last = touch;
  const Touch seen = found->second.last;
  for (Node* follower : found->second.followers) {
    if (phase == TouchPhase::Moved) follower->onTouchMoved(seen);
    if (phase == TouchPhase::Ended) follower->onTouchEnded(seen);
    if (phase == TouchPhase::Cancelled) follower->onTouchCancelled(seen);
  }
  if (phase != TouchPhase::Moved) fingers_.erase(found);
}

// Ends because follow() erases the finger that it cancels.
void Input::forget_fingers() {
  while (!fingers_.empty()) follow(TouchPhase::Cancelled, fingers_.begin()->second.last);
}

void Input::key_released(Node& scene) {
  for (Node* listener : listeners_from_top(scene)) listener->onKeyReleased();
}

}  // namespace engine

/*
 * Turns the touches of one or more fingers into phases for a handler, and passes them on to the
 * nearest scroll view above the button. A finger stays in fingers_ from its press until it lifts,
 * is cancelled or the view is dragged, so its end is reported at most once.
 */
#include "engine/ui/button.h"

#include "engine/render/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {
constexpr float kPressedScale = 1.06;
}  // namespace

Button::Button(std::string_view image, Handler handler)
    : Sprite(image), handler_(std::move(handler)) {
  listen();
}

Claim Button::onTouchBegan(const Touch& touch) {
  if (!is_hit(touch.location)) return Claim::None;
  if (ScrollView* view = scroll_view()) view->onTouchBegan(touch);
  // The finger is not noted, so its later moves and its lift report nothing either.
  if (is_held_back()) return Claim::Swallow;  // nor does it show the press
  fingers_.insert(touch.finger);
  report(TouchPhase::Began);
  return Claim::Swallow;
}

void Button::onTouchMoved(const Touch& touch) {
  if (ScrollView* view = scroll_view()) {
    view->onTouchMoved(touch);
    // A drag takes the press away; with the finger erased, no Moved follows the Cancelled.
    if (view->is_dragged()) let_go(touch, TouchPhase::Cancelled);
  }
  if (fingers_.contains(touch.finger)) report(TouchPhase::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
  if (ScrollView* view = scroll_view()) view->onTouchEnded(touch);
  let_go(touch, is_hit(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Button::onTouchCancelled(const Touch& touch) {
  if (ScrollView* view = scroll_view()) view->onTouchCancelled(touch);
  let_go(touch, TouchPhase::Cancelled);
}

void Button::let_go(const Touch& touch, TouchPhase phase) {
  if (fingers_.erase(touch.finger) > 0) report(phase);
}

void Button::report(TouchPhase phase) const {
  if (handler_ && !is_held_back()) handler_(phase);
}

ScrollView* Button::scroll_view() const {
  for (Node* node = parent(); node; node = node->parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(node)) return view;
  }
  return nullptr;
}

void Button::draw(const Canvas& canvas) const {
  const float zoom = handler_ && !fingers_.empty() && !is_held_back() ? kPressedScale : 1;
  // Shifts by half the growth to keep the centre still: a width of 100 at 1.06 moves by -3 and
  // spans -3 to 103.
  const Transform about_centre =
      Transform::translation(size() * ((1 - zoom) / 2)) * Transform::scaling({zoom, zoom});
  Sprite::draw(canvas.entering(about_centre, global_order()));
}

}  // namespace engine

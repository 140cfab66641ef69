#pragma once

#include <functional>
#include <set>

#include "engine/scene/sprite.h"

namespace engine {

class ScrollView;

/// A picture that swallows the touches that land on it. It cannot be hit while hidden, at scale 0
/// or clipped away; it can at opacity 0. A button that is a way out still swallows the touches of a
/// leaving scene, but reports none of them.
class Button final : public Sprite {
 public:
  /// Hears Began, any number of Moved, and then Ended (lifted on the button) or Cancelled.
  using Handler = std::function<void(TouchPhase)>;

  /// With a handler the picture swells a little while it is pressed. Without one the button is a
  /// still backdrop that only keeps touches from what lies under it.
  explicit Button(std::string_view image, Handler handler = nullptr);

  Claim onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  void draw(const Canvas& canvas) const override;
  void report(TouchPhase phase) const;
  /// Ends the press of that finger, if it is still on.
  void let_go(const Touch& touch, TouchPhase phase);
  ScrollView* scroll_view() const;

  Handler handler_;
  std::set<int> fingers_;
};

}  // namespace engine

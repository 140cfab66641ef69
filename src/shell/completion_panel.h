#pragma once

#include <functional>

#include "app/stagecraft.h"
#include "engine/ui/button.h"

namespace quillobar {

/// The overlay of every activity: its corner buttons, the gate between two tasks, and the
/// level-complete view that leads on to the next level.
class coin_panal final : public Layer {
 public:
  using Continuation = std::function<void()>;

  coin_panal();

  /// The gate. Runs `continuation` at once or, when an advertisement is due, shows the
  /// task-complete view and runs it at Continue. Only the latest continuation is kept.
  void NativeCall(Continuation continuation);
  /// Shows the level-complete view.
  void NextAdCall();

  /// The corner buttons answer to their boxes, even while hidden, and share the touch.
  Claim onTouchBegan(const Touch& touch) override;

  // An activity may move these out of its way.
  Sprite* level_button = nullptr;
  Sprite* more_button = nullptr;
  Sprite* icon_ad_frame = nullptr;

 private:
  /// A celebration and its button, over a shade that keeps touches from the activity.
  class View final : public Layer {
   public:
    struct Design {
      std::string_view pictures;  // five of them
      Vec2 picture_position;
      std::string_view button;
      Vec2 button_position;
      bool leaves_the_scene = false;
    };

    View(const Design& design, const std::function<void()>& on_press);
    /// Shows one of the pictures, counted from 1.
    void set_celebration(int number);
    static Action grow_in();
    void grow_button_after(Seconds delay);
    void park();

   private:
    std::string_view pictures;
    Sprite* picture;
    Button* button;
  };

  void show_corners(bool shown);
  void NativeAdCall();
  void NativeAdShowMethod();
  void ContinueBtn_touchEvent();
  void NextBtn_touchEvent();
  void run_continuation() const;

  View* task_complete_layer = nullptr;
  View* level_complete_layer = nullptr;
  Continuation pending_continuation;
};

}  // namespace quillobar

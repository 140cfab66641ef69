#pragma once

#include <SDL_events.h>

#include <chrono>
#include <map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/ui/touch.h"
#include "hosts/desktop/letterbox.h"

namespace quillobar {

/// Makes of a desktop's mouse, touch screens and keyboard what a phone would report: fingers that
/// stay on the surface and move at most once a frame, and a back key.
class PhoneInput {
 public:
  struct TouchReport {
    engine::TouchPhase phase;
    engine::Touch touch;
  };
  struct BackKeyReport {};
  using Report = std::variant<TouchReport, BackKeyReport>;

  void take(const SDL_Event& event, const Letterbox& letterbox);
  /// All that has happened since the last frame, in order.
  std::vector<Report> end_frame();

 private:
  /// The mouse, or one finger on one screen, as the system knows it.
  using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
  static constexpr Pointer kMouse{SDL_MOUSE_TOUCHID, 0};

  void take_button(const SDL_MouseButtonEvent& event, const Letterbox& letterbox);
  void take_motion(const SDL_MouseMotionEvent& event, const Letterbox& letterbox);
  void take_finger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox);
  void take_key(const SDL_KeyboardEvent& event);
  void take_window(const SDL_WindowEvent& event);

  void press(Pointer pointer, engine::Vec2 location);
  void move(Pointer pointer, engine::Vec2 location);
  void lift(Pointer pointer, engine::Vec2 location);
  void cancel(Pointer pointer);
  void let_everything_go();

  int first_free_finger() const;
  TouchReport* last_report_of(int finger);

  std::map<Pointer, engine::Touch> down_;
  std::vector<Report> reports_;
  bool back_key_down_ = false;
  std::chrono::milliseconds focus_gained_at_{};
};

}  // namespace quillobar

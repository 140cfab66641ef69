#include "hosts/desktop/phone_input.h"

#include "app/stagecraft.h"

namespace quillobar {
namespace {
using std::chrono::milliseconds;

/// A key that was down before the window had the focus seems newly pressed when it first repeats,
/// which keyboards do within this time.
constexpr milliseconds kRepeatDelay{750};
/// With one of these, Escape is meant for the window manager.
constexpr int kShortcutModifiers = KMOD_ALT | KMOD_CTRL | KMOD_GUI;

Vec2 held_inside(Vec2 location) {
  return {std::clamp(location.x, 0.f, kDesignSize.x), std::clamp(location.y, 0.f, kDesignSize.y)};
}

Vec2 locate(const auto& mouse_event, const Letterbox& letterbox) {
  return letterbox.locate_point(
      {static_cast<float>(mouse_event.x), static_cast<float>(mouse_event.y)});
}

}  // namespace

void PhoneInput::take(const SDL_Event& event, const Letterbox& letterbox) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return take_button(event.button, letterbox);
    case SDL_MOUSEMOTION: return take_motion(event.motion, letterbox);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return take_finger(event.tfinger, letterbox);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return take_key(event.key);
    case SDL_WINDOWEVENT: return take_window(event.window);
    default: return;
  }
}

std::vector<PhoneInput::Report> PhoneInput::end_frame() { return std::exchange(reports_, {}); }

void PhoneInput::take_button(const SDL_MouseButtonEvent& event, const Letterbox& letterbox) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    press(kMouse, locate(event, letterbox));
  } else {
    lift(kMouse, locate(event, letterbox));
  }
}

void PhoneInput::take_motion(const SDL_MouseMotionEvent& event, const Letterbox& letterbox) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  if (event.state & SDL_BUTTON_LMASK) {
    move(kMouse, locate(event, letterbox));
  } else {
    cancel(kMouse);  // in case the button came up where we could not see it
  }
}

void PhoneInput::take_finger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const Pointer finger{event.touchId, event.fingerId};
  const Vec2 location = letterbox.locate_share({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) press(finger, location);
  if (event.type == SDL_FINGERMOTION) move(finger, location);
  if (event.type == SDL_FINGERUP) lift(finger, location);
}

void PhoneInput::take_key(const SDL_KeyboardEvent& event) {
  if ((event.keysym.sym != SDLK_ESCAPE && event.keysym.sym != SDLK_AC_BACK) || event.repeat) return;
  if (event.type == SDL_KEYDOWN) {
    const bool focus_is_new = milliseconds(event.timestamp) - focus_gained_at_ < kRepeatDelay;
    back_key_down_ = !focus_is_new && !(event.keysym.mod & kShortcutModifiers);
  } else if (std::exchange(back_key_down_, false)) {
    reports_.emplace_back(BackKeyReport{});
  }
}

void PhoneInput::take_window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: focus_gained_at_ = milliseconds(event.timestamp); return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return let_everything_go();
    default: return;
  }
}

void PhoneInput::press(Pointer pointer, Vec2 location) {
  cancel(pointer);
  if (!Rect::of(kDesignSize).contains(location)) return;
  const Touch touch{first_free_finger(), location};
  down_.emplace(pointer, touch);
  reports_.emplace_back(TouchReport{TouchPhase::Began, touch});
}

void PhoneInput::move(Pointer pointer, Vec2 location) {
  const auto found = down_.find(pointer);
  if (found == down_.end() || found->second.location == held_inside(location)) return;
  Touch& touch = found->second;
  touch.location = held_inside(location);

  // Rubbing counts moves, and a mouse can send a thousand a second.
  if (TouchReport* last = last_report_of(touch.finger); last && last->phase == TouchPhase::Moved) {
    last->touch = touch;
  } else {
    reports_.emplace_back(TouchReport{TouchPhase::Moved, touch});
  }
}

void PhoneInput::lift(Pointer pointer, Vec2 location) {
  if (const auto entry = down_.extract(pointer)) {
    reports_.emplace_back(
        TouchReport{TouchPhase::Ended, {entry.mapped().finger, held_inside(location)}});
  }
}

void PhoneInput::cancel(Pointer pointer) {
  if (const auto entry = down_.extract(pointer)) {
    reports_.emplace_back(TouchReport{TouchPhase::Cancelled, entry.mapped()});
  }
}

void PhoneInput::let_everything_go() {
  while (!down_.empty()) cancel(down_.begin()->first);
  // Just before it tells of a lost focus, SDL makes up a release for every key that is down.
  std::erase_if(reports_,
                [](const Report& report) { return std::holds_alternative<BackKeyReport>(report); });
  back_key_down_ = false;
}

int PhoneInput::first_free_finger() const {
  for (int finger = 0;; ++finger) {
    const auto has_it = [finger](const auto& entry) { return entry.second.finger == finger; };
    if (std::ranges::none_of(down_, has_it)) return finger;
  }
}

PhoneInput::TouchReport* PhoneInput::last_report_of(int finger) {
  for (auto report = reports_.rbegin(); report != reports_.rend(); ++report) {
    auto* touch_report = std::get_if<TouchReport>(&*report);
    if (touch_report && touch_report->touch.finger == finger) return touch_report;
  }
  return nullptr;
}

}  // namespace quillobar

/*
 * Feeds hand-made SDL events to a PhoneInput and compares what each frame reports with short
 * strings. The builders fill in single events, `frame` passes a list of them to `take` and closes
 * it with `end_frame`, and `describe` turns each report into text. One PhoneInput lives through a
 * whole test, so a touch begun in one frame is still down in the next, and the order of the frames
 * matters.
 */
#include "hosts/desktop/phone_input.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

namespace quillobar {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

SDL_Event button(Uint32 type, int x, int y, Uint8 which_button = SDL_BUTTON_LEFT) {
  // Zeroing the event leaves `which` at 0, so it counts as a real mouse unless a test sets
  // SDL_TOUCH_MOUSEID.
  SDL_Event event{.button = {}};
  event.type = type;
  event.button.button = which_button;
  event.button.x = x;
  event.button.y = y;
  return event;
}
SDL_Event mouse_down(int x, int y) { return button(SDL_MOUSEBUTTONDOWN, x, y); }
SDL_Event mouse_up(int x, int y) { return button(SDL_MOUSEBUTTONUP, x, y); }

SDL_Event mouse_move(int x, int y, Uint32 held = SDL_BUTTON_LMASK) {
  SDL_Event event{.motion = {}};
  event.type = SDL_MOUSEMOTION;
  event.motion.state = held;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID screen = 1) {
  SDL_Event event{.tfinger = {}};
  event.type = type;
  event.tfinger.touchId = screen;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
  SDL_Event event{.key = {}};
  event.type = type;
  event.key.keysym.sym = code;
  event.key.keysym.mod = modifiers;
  event.key.repeat = repeat;
  // Seconds away from the focus events below, which are stamped 0 or 1000. Cases about timing
  // replace it through `at`.
  event.key.timestamp = 9000;
  return event;
}

SDL_Event window_event(SDL_WindowEventID what) {
  SDL_Event event{.window = {}};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

SDL_Event at(Uint32 milliseconds, SDL_Event event) {
  event.common.timestamp = milliseconds;
  return event;
}

std::string describe(const PhoneInput::Report& report) {
  const auto* touched = std::get_if<PhoneInput::TouchReport>(&report);
  if (!touched) return "back";
  // In the order of the phase enum, whose value is the index here.
  constexpr std::array kPhases{"down", "move", "up", "cancel"};
  const auto [id, location] = touched->touch;
  std::ostringstream text;
  text << kPhases.at(static_cast<int>(touched->phase)) << ' ' << id << " at "
       << std::lround(location.x) << ',' << std::lround(location.y);
  return text.str();
}

class PhoneInputTest : public testing::Test {
 protected:
  /// What the game hears of a frame with these events.
  std::vector<std::string> frame(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& event : events) input.take(event, letterbox);
    std::vector<std::string> heard;
    for (const auto& report : input.end_frame()) heard.push_back(describe(report));
    return heard;
  }

  PhoneInput input;
  // Window and pixels are the same size here, so x passes unchanged and only y turns over: 24 from
  // the top is 1024 - 24 = 1000 from the bottom.
  Letterbox letterbox{{768, 1024}, {768, 1024}};
};

TEST_F(PhoneInputTest, AFastMouseMovesOnceAFrameAndOnlyWithItsLeftButtonDown) {
  EXPECT_THAT(frame({mouse_move(5, 5, 0), button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)}),
              IsEmpty());
  EXPECT_THAT(frame({mouse_down(10, 24), mouse_move(20, 24), mouse_move(30, 24)}),
              ElementsAre("down 0 at 10,1000", "move 0 at 30,1000"));
  // The waiting move is reported before the release, so the order of events survives the merging
  // of moves. The right button's release ends nothing.
  EXPECT_THAT(frame({button(SDL_MOUSEBUTTONUP, 30, 24, SDL_BUTTON_RIGHT), mouse_move(40, 24),
                     mouse_move(50, 24), mouse_up(50, 24), mouse_down(60, 24)}),
              ElementsAre("move 0 at 50,1000", "up 0 at 50,1000", "down 0 at 60,1000"));
}

TEST_F(PhoneInputTest, FingersAreToldApartAndEachMovesOnceAFrame) {
  EXPECT_THAT(frame({finger(SDL_FINGERDOWN, 70, 0, 0), finger(SDL_FINGERDOWN, 70, 1, 1, 2),
                     mouse_down(8, 24)}),
              ElementsAre("down 0 at 0,1024", "down 1 at 768,0", "down 2 at 8,1000"));
  EXPECT_THAT(
      frame({finger(SDL_FINGERMOTION, 70, 0.1, 0), finger(SDL_FINGERMOTION, 70, 0.9, 1, 2),
             finger(SDL_FINGERMOTION, 70, 0.25, 0), finger(SDL_FINGERMOTION, 70, 0.5, 1, 2)}),
      ElementsAre("move 0 at 192,1024", "move 1 at 384,0"));
  // Number 0 is free again within the frame, and the new finger takes it while 1 and 2 are still
  // down.
  EXPECT_THAT(frame({finger(SDL_FINGERUP, 70, 0.25, 0), finger(SDL_FINGERDOWN, 71, 0, 1)}),
              ElementsAre("up 0 at 192,1024", "down 0 at 0,0"));
}

TEST_F(PhoneInputTest, NeitherFingerNorMouseIsHeardTwice) {
  // SDL can report a finger as a mouse too, and a mouse as a finger. Both echoes carry a special
  // id and are dropped, so four events give two touches.
  SDL_Event echo_of_finger = mouse_down(0, 0);
  echo_of_finger.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_THAT(frame({echo_of_finger, finger(SDL_FINGERDOWN, 1, 0, 0), mouse_down(768, 0),
                     finger(SDL_FINGERDOWN, 0, 1, 0, SDL_MOUSE_TOUCHID)}),
              ElementsAre("down 0 at 0,1024", "down 1 at 768,1024"));
}

TEST_F(PhoneInputTest, TouchesStayOnTheSurfaceOfAWideWindowOfHighDensity) {
  // Two pixels to a window unit. The surface takes 768 of 2000 pixels, so its left edge is at
  // (2000 - 768) / 2 = 616.
  letterbox = {{1000, 512}, {2000, 1024}};
  EXPECT_THAT(letterbox.viewport(), testing::FieldsAre(616, 0, 768, 1024));

  // x 300 is pixel 600, left of 616, so no touch begins, and moving onto the surface later does
  // not start one.
  EXPECT_THAT(frame({mouse_down(300, 100), mouse_move(500, 100), mouse_up(500, 100)}), IsEmpty());
  // 500 becomes 1000 - 616 = 384, while 900 becomes 1800 - 616 = 1184 and is held at the edge,
  // 768.
  EXPECT_THAT(frame({mouse_down(500, 128), mouse_move(900, 128)}),
              ElementsAre("down 0 at 384,768", "move 0 at 768,768"));
  EXPECT_THAT(frame({mouse_move(950, 128)}), IsEmpty());
  EXPECT_THAT(frame({mouse_up(-40, 900)}), ElementsAre("up 0 at 0,0"));
}

TEST_F(PhoneInputTest, ATouchWhoseEndCannotBeSeenIsCancelled) {
  for (const SDL_Event& loss : {window_event(SDL_WINDOWEVENT_FOCUS_LOST),
                                window_event(SDL_WINDOWEVENT_MINIMIZED), mouse_move(90, 24, 0)}) {
    frame({mouse_down(10, 24)});
    // The cancel comes at the last place reported, even when a move at 90 reveals the loss. What
    // follows belongs to no touch and is not heard.
    EXPECT_THAT(frame({loss, mouse_move(20, 24), mouse_up(20, 24)}),
                ElementsAre("cancel 0 at 10,1000"));
  }
}

TEST_F(PhoneInputTest, OnlyAWholeStrokeOfEscapeOrBackIsAKey) {
  const SDL_Event press = key(SDL_KEYDOWN, SDLK_ESCAPE);
  const SDL_Event repeat = key(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE, true);
  const SDL_Event release = key(SDL_KEYUP, SDLK_ESCAPE);
  const SDL_Event focus = window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
  // The cases share one PhoneInput, so none may leave a key half pressed for the next. A press 600
  // ms after the focus came does not count, but one 1000 ms after it does.
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    std::size_t keys;
  } cases[] = {
      {"Escape, held", {press, repeat, repeat, release, release}, 1},
      {"Back", {key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_AC_BACK)}, 1},
      {"Enter", {key(SDL_KEYDOWN, SDLK_RETURN), key(SDL_KEYUP, SDLK_RETURN)}, 0},
      {"Alt-Escape", {key(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_LALT), release}, 0},
      {"pressed elsewhere", {repeat, release}, 0},
      {"down as the focus comes", {at(1000, focus), at(1600, press), repeat, release}, 0},
      {"a second after the focus came", {at(1000, focus), at(2000, press), release}, 1},
      {"down as the focus goes", {press, release, window_event(SDL_WINDOWEVENT_FOCUS_LOST)}, 0},
      {"with Num Lock on", {key(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NUM), release}, 1},
  };
  for (const auto& [what, events, keys] : cases) {
    EXPECT_EQ(frame(events), std::vector<std::string>(keys, "back")) << what;
  }
}

}  // namespace
}  // namespace quillobar

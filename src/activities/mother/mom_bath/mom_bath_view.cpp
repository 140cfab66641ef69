/*
 * Sends touches first to the opening with the tap and the flowers, then to whichever tool is on
 * offer. Two states decide: intro_phase for the opening and tool_step for the tools. When neither
 * matches, the touch does nothing.
 */
#include "activities/mother/mom_bath/mom_bath_view.h"

#include "shell/advertising.h"
#include "shell/completion_panel.h"

namespace quillobar {
namespace {
constexpr int kLevel = 6;
constexpr TapHint kTapTheTap{{46.8, 536.3}, {34.8, 535.4}};
constexpr Vec2 kStreamScale{1, 0.9};
}  // namespace

mom_bath_view::mom_bath_view()
    : Activity({.praise = Praise::ListB, .icon_ad_level = kLevel}), Layout{.layer = *this} {
  preload_sounds({"panel_come.mp3", "tap_water_sound.mp3", "shower_new_1.mp3", "rubbing_soap.mp3",
                  "VKQSteam.mp3", "broom1.mp3", "chimes1.mp3"});
  tap_stream->set_scale(kStreamScale);
  add_hint_hand();
  set_tap_hint(kTapTheTap);
  // The first task is a tap, so the hand gets a tap hint and shows at once, without a delay.
  hint_hand->show();
}

void mom_bath_view::press_despite_lock() {
  panel->icon_ad_frame->set_position(icon_ad_spot(kLevel).frame);
}

void mom_bath_view::press() {
  // Each branch returns, so a phase changed by the handler is not tested again by the same press.
  if (intro_phase == IntroPhase::TapClosed) return open_tap();
  if (intro_phase == IntroPhase::WaterRunning) return close_tap();
  if (intro_phase == IntroPhase::TakeFlowers) return take_flowers();
  if (tool_step == ToolStep::Take) return take_tool();
}

void mom_bath_view::drag() {
  if (intro_phase == IntroPhase::CarryFlowers) return drag_flowers();
  if (tool_step == ToolStep::Hold) return drag_tool();
}

void mom_bath_view::release() {
  if (intro_phase == IntroPhase::CarryFlowers) return release_flowers();
  if (tool_step == ToolStep::Hold) return release_tool();
}

}  // namespace quillobar

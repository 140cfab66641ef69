// What the seven tool tasks share: one tool at a time is offered, taken, worked with and let go.
#include "activities/mother/mom_bath/mom_bath_view.h"

namespace quillobar {
namespace {
constexpr Vec2 kBarInView{392.4, 39.7};
constexpr Vec2 kBarAway{392.4, -460.3};
}  // namespace

void mom_bath_view::offer(const Tool& next_tool, Work its_work, Seconds hint_delay, HintWay way) {
  // A tool that was held all through the task-complete view would hang in the air for good.
  if (tool_step == ToolStep::Hold && !tool->sprite->runs_action()) tool->put_back();

  tool_step = ToolStep::Take;
  tool = &next_tool;
  work = its_work;
  if (way == HintWay::ToTheTool) set_hint_path(tool->hint);
  hint_after(hint_delay);
  unlock_after(hint_delay + 0.1s);
}

/// Like take(), for things that can be caught on their way home. Flights add up, so one that went
/// on in the hand could carry the thing off the screen for good.
bool mom_bath_view::catch_hold_of(const Tool& wanted) {
  if (!take(wanted)) return false;
  wanted.sprite->stop_actions();
  if (wanted.panel) wanted.panel->stop_actions();
  return true;
}

void mom_bath_view::take_tool() {
  if (!catch_hold_of(*tool)) return;
  tool_step = ToolStep::Hold;
  touch_lock = true;
}

void mom_bath_view::drag_tool() {
  tool->sprite->set_position(touch_point);
  if (work) (this->*work)();
}

void mom_bath_view::release_tool() {
  const bool too_early = work != nullptr;
  const bool is_for_bubbles = tool == &soap_tool || tool == &lather_shower;
  tool_step = ToolStep::Take;
  let_go(*tool, {.with_hint = too_early || is_for_bubbles});
}

void mom_bath_view::end_work() {
  work = nullptr;
  tool->stop_working();
  chime_and_praise();
}

void mom_bath_view::end_rubbing(const Sprite* target) {
  end_work();
  hide_hint();
  burst("okicon.plist", target->position());
  send_bar_out();
  tool->put_back(0.5s);
}

void mom_bath_view::bring_bar_in(Seconds delay, Ease ease) const {
  progress.frame->run(after(delay, play_sound("panel_come.mp3"), move_to(kBarInView, 1s, ease)));
}

void mom_bath_view::send_bar_out(Seconds delay) const { progress.fill_and_leave(delay, kBarAway); }

}  // namespace quillobar

/*
 * Turns touches, timers and the panel's calls into the steps of an activity. A touch is converted
 * to the layer's space and kept in touch_point, where the hooks of the derived class and the tool
 * helpers read it. Delayed work takes two forms: scheduled methods, which a new call replaces and
 * unschedule() cancels, and actions, which end with stop_actions() on their node. A task ends by
 * storing its successor and passing the panel, which leads to GetCheck().
 */
#include "activities/common/activity.h"

#include "app/game_application.h"
#include "bridge/plumera.h"
#include "shell/advertising.h"
#include "shell/completion_panel.h"
#include "shell/quit_popup.h"

namespace quillobar {
namespace {
// One draw indexes either list, so both need this many clips.
constexpr int kClips = 10;
constexpr std::array<std::string_view, kClips> kPraiseA{"amazing.mp3",
                                                        "awesome.mp3",
                                                        "perfect.mp3",
                                                        "fantastic.mp3",
                                                        "great.mp3",
                                                        "welldone.mp3",
                                                        "wonderful.mp3",
                                                        "you_are_very_telented.mp3",
                                                        "you_have_got_skills.mp3",
                                                        "excellent.mp3"};
constexpr std::array<std::string_view, kClips> kPraiseB{"amazing.mp3",
                                                        "awesome.mp3",
                                                        "Beautiful.mp3",
                                                        "fantastic.mp3",
                                                        "UUUVeryNice.mp3",
                                                        "welldone.mp3",
                                                        "wonderful.mp3",
                                                        "you_are_very_telented.mp3",
                                                        "you_have_got_skills.mp3",
                                                        "excellent.mp3"};
}  // namespace

Activity::Activity(const ActivityTraits& traits) : traits(traits) {
  // At 100 the panel lies above the hint hand at 50 and the bursts at 10.
  panel = add<coin_panal>({0, 0}, {.z = 100});
  if (traits.icon_ad_level) {
    const IconAdSpot spot = icon_ad_spot(*traits.icon_ad_level);
    panel->icon_ad_frame->set_position(spot.frame);
    show_icon_ad(spot);
  }
  if (traits.clears_reward_listener) Plumera::removePlumeraRewardListener();

  const auto tick = [this] { GameApplication::GetBannerHeight(*this); };
  // The first call is made here, since the repeated one waits a second before it runs.
  tick();
  run(forever(after(1s, call(tick))));
  listen();
}

// --- Touches ---

Claim Activity::onTouchBegan(const Touch& touch) {
  touch_point = locate(touch);
  // This runs before the lock is read, so a lock that it sets already keeps this same touch from
  // press(), and one that it lifts lets the touch in.
  press_despite_lock();
  if (!touch_lock) press();
  return Claim::Swallow;
}

void Activity::onTouchMoved(const Touch& touch) {
  touch_point = locate(touch);
  // The press may have been held back by the lock, so drag() and release() cannot assume that
  // press() ran for this touch.
  drag();
}

void Activity::onTouchEnded(const Touch& touch) {
  touch_point = locate(touch);
  release();
}

void Activity::onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

void Activity::onKeyReleased() {
  if (traits.key_asks_to_quit) stage().push(Exit_PopUp_Ad_View_New::scene);
}

void Activity::lock_for(Seconds time) {
  // The latest call decides when the lock ends, even if it is shorter: lock_for(1.1s) followed at
  // once by lock_for(0.5s) opens after half a second.
  touch_lock = true;
  unlock_after(time);
}

void Activity::lock_for_good() {
  touch_lock = true;
  // An unlock left over from an earlier lock_for() would otherwise lift this lock. A later
  // unlock_after() still does.
  unschedule(&Activity::touch_manage);
}

// --- The hint hand ---

void Activity::add_hint_hand() {
  // take(), let_go() and the hint methods use the hand without a null check, so it must exist
  // before they run.
  hint_hand =
      add_sprite("Handpuppy.png", {328.11, 192}, {.z = 50, .rotation = 90, .visible = false});
}

void Activity::hide_hint() const {
  // The loop of callhandpointer() contains an appear(), which would bring the hand back if it kept
  // running. This also drops a pending show_hint_after(), but not a pending hint_after(), which is
  // a timer of the activity and needs cancel_pending_hint().
  hint_hand->stop_actions();
  hint_hand->hide();
}

void Activity::set_hint_path(const HintPath& path) {
  hint_start = path.start;
  hint_end = path.end;
}

void Activity::hint_after(Seconds delay, const HintPath& path) {
  // callhandpointer() reads the path when its timer fires, so another set_hint_path() before then
  // changes what is shown.
  set_hint_path(path);
  hint_after(delay);
}

void Activity::callhandpointer() {
  hint_hand->stop_actions();
  hint_hand->set_position(hint_start);
  hint_hand->show();
  // The waits and moves of one round add up to 2.6 s. The hand goes back to the start between
  // vanish() and appear(), so the player sees movement in one direction.
  hint_hand->run(forever(sequence(wait(0.5s), move_to(hint_end, 1s), wait(0.5s), vanish(),
                                  move_to(hint_start, 0.1s), wait(0.5s), appear())));
}

void Activity::set_tap_hint(const TapHint& tap) const {
  hide_hint();
  hint_hand->set_position(tap.rest);
  hint_hand->run(forever(sequence(move_to(tap.poke, 0.5s), move_to(tap.rest, 0.5s))));
}

void Activity::tap_hint_after(Seconds delay, const TapHint& tap) const {
  // The order matters: set_tap_hint() stops all actions of the hand, and would remove an
  // appearance that was already waiting.
  set_tap_hint(tap);
  show_hint_after(delay);
}

// --- Tools ---

bool Activity::take(const Tool& tool) const {
  if (!touches(tool.handle())) return false;
  hide_hint();
  audio().play("button_touch.mp3");
  // The loop has to exist, paused, by the time the tool works, because start_working() merely
  // resumes it and resuming an unstarted loop does nothing.
  if (tool.sound) tool.sound->start_paused();
  if (tool.panel) tool.panel->hide();
  tool.sprite->show();
  return true;
}

bool Activity::take_and_lock(const Tool& tool) {
  if (!take(tool)) return false;
  touch_lock = true;
  return true;
}

// The path is stored even when no hint follows, ready for a later hint_after(). This method does
// not set the lock itself, but counts on take_and_lock() or the caller for that.
void Activity::let_go(const Tool& tool, const Retry& retry) {
  hide_hint();
  set_hint_path(tool.hint);
  if (retry.with_hint) hint_after(retry.hint_delay);
  audio().play("return_tool.mp3");
  tool.stop_working();
  tool.put_back();
  // The flight home takes 0.5 s, so a lock set at the take holds until the tool has landed and
  // cannot be grabbed in mid-air.
  unlock_after(0.6s);
}

Rect Activity::reach(Sprite* probe, Vec2 offset) const {
  probe->set_position(touch_point + offset);
  return probe->box();
}

// --- Sounds and effects ---

void Activity::preload_sounds(std::initializer_list<std::string_view> others) {
  for (const auto sound : kPraiseA) audio().preload(sound);
  for (const auto* sound : {"button_touch.mp3", "cheer.mp3", "Claping.mp3"}) audio().preload(sound);
  for (const auto sound : others) audio().preload(sound);
}

Action Activity::loop_sound(std::string_view sound) {
  // The name is copied because the action may run long after the caller's view has gone. SoundLoop
  // can be neither copied nor moved, which is why the loops live in a list. Each run adds another
  // one, and its destructor stops it along with the activity.
  return call([this, name = std::string(sound)] { loops.emplace_back(name).start(); });
}

void Activity::appreciate_sound() {
  // Normally the draw is one of 0 to 10, and 10 matches no clip, which gives the silence.
  // ListBAlways draws from 0 to 9 and so always plays.
  const int draw = random_below(traits.praise == Praise::ListBAlways ? kClips : kClips + 1);
  if (draw < kClips) audio().play((traits.praise == Praise::ListA ? kPraiseA : kPraiseB)[draw]);
}

void Activity::chime_and_praise() {
  audio().play("coloring_selected.mp3");
  praise_after(0.1s);
}

void Activity::chime_and_praise_after(Seconds delay) {
  run(after(delay, play_sound("coloring_selected.mp3")));
  // Praise has a single timer, so a second call before it fires moves the praise, while the chimes
  // are separate actions and are all heard.
  praise_after(delay);
}

Particles* Activity::burst(std::string_view file, Vec2 position, const Look& look,
                           Seconds duration) {
  return add<Particles>(position, look, file, duration);
}

void Activity::burst_after(Seconds delay, std::string_view file, Vec2 position, Look look,
                           Seconds duration) {
  // The emitter runs hidden from the start, so it is in full flow when it appears. It is endless
  // because a duration of its own would count from now and could be over before the delay is.
  look.visible = false;
  burst(file, position, look, kEndless)->run(after(delay, appear(), wait(duration), vanish()));
}

// --- From task to task ---

void Activity::pass_gate() {
  // The next step must be stored before this call, since GetCheck() reads next_check when it
  // fires. The timer of 0 s takes the step out of the panel's own call.
  panel->NativeCall([this] { schedule_once(&Activity::GetCheck, 0s); });
}

void Activity::celebrate() {
  burst("okicon.plist", {392, 512}, kBurst, 5s);
  // Unlike its two neighbours, this one does not stop after 5 s, but goes on behind the
  // level-complete view.
  burst("effect_juqing01_star01.plist", {512, 512}, kBurst, kEndless);
  burst("effect_juqing03_star01.plist", {377, 427}, kBurst, 5s);
  audio().play("Claping.mp3");
  audio().play("cheer.mp3");
}

void Activity::end_particle() {
  celebrate();
  run(after(traits.finale_time, call([this] { panel->NextAdCall(); })));
}

}  // namespace quillobar

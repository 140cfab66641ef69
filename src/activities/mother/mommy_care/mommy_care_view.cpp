/*
 * Steers the visit by four step variables, one each for the cream, the salad, the juice and the
 * headphones. press(), drag() and release() test them in that order and pass the touch to the
 * method for the current step. A finished task sets its own variable to Waiting, which matches no
 * branch, and hands over to the next, so the tests fall through to the task whose turn it is. The
 * voices and sparkles that the tasks share are here too.
 */
#include "activities/mother/mommy_care/mommy_care_view.h"

namespace quillobar {
namespace {
constexpr TapHint kTapTube{{48, 393}, {37, 393}};
constexpr int kSparkleKinds = 4;

// An initializer_list has no operator[], hence the detour through begin(). The list must hold at
// least one clip, as the index is drawn from below its size.
void play_one_of(std::initializer_list<std::string_view> clips) {
  audio().play(clips.begin()[random_below(static_cast<int>(clips.size()))]);
}
}  // namespace

// Layout adds its nodes to this very view, so the Activity part has to be constructed before it.
// The hint at the tube is shown at once, since tapping the tube is the first step.
mommy_care_view::mommy_care_view()
    : Activity({.praise = Praise::ListBAlways, .key_asks_to_quit = false}), Layout{.layer = *this} {
  preload_sounds({"panel_come.mp3", "drink.mp3", "Laugh.mp3", "laugh6.mp3", "yummy.mp3",
                  "delicious.mp3", "baby_headphone.mp3", "mixer_new.mp3"});
  add_hint_hand();
  set_tap_hint(kTapTube);
  hint_hand->show();
}

// Each branch returns, because the called method often changes the step. Without that, tap_glass()
// would set CapOff and the next test would already try to take the cap off with the same press.
void mommy_care_view::press() {
  if (cream_step == CreamStep::TapTube) return open_leg_view();
  if (cream_step == CreamStep::TakeHand) return take_cream_hand();

  if (salad_state == SaladStep::TapBowl) return tap_bowl();
  if (salad_state == SaladStep::TakeFruit) return take_salad_fruit();
  if (salad_state == SaladStep::TakeKnife) return take_knife();
  if (salad_state == SaladStep::TakePieces) return take_pieces();
  if (salad_state == SaladStep::TakeBite) return take_bite();

  if (juice_step == JuiceStep::TapGlass) return tap_glass();
  if (juice_step == JuiceStep::CapOff) return take_cap_off();
  if (juice_step == JuiceStep::TakeFruit) return take_juice_fruit();
  if (juice_step == JuiceStep::TakeJug) return take_jug();
  if (juice_step == JuiceStep::CapOn) return put_cap_on();
  if (juice_step == JuiceStep::SwitchOn) return switch_mixer_on();
  if (juice_step == JuiceStep::TakeGlass) return take_glass();

  if (headphone_step == HeadphoneStep::Take) return take_headphones();
}

// Steps in which nothing is held have no branch here. When a thing reaches its goal in mid-drag
// its step changes, so the rest of that movement does nothing.
void mommy_care_view::drag() {
  if (cream_step == CreamStep::Rub) return rub_cream();
  if (salad_state == SaladStep::CarryFruit) return drag_salad_fruit();
  if (salad_state == SaladStep::CarryKnife) return drag_knife();
  if (salad_state == SaladStep::CarryPieces) return drag_pieces();
  if (salad_state == SaladStep::CarryBite) return drag_bite();
  if (juice_step == JuiceStep::CarryFruit) return drag_juice_fruit();
  if (juice_step == JuiceStep::CarryJug) return drag_jug();
  if (juice_step == JuiceStep::CarryGlass) return drag_glass();
  if (headphone_step == HeadphoneStep::Carry) return drag_headphones();
}

// This is reached with a Carry step or Rub just when the thing was let go short of its goal, so
// these methods put it back and return to the Take step.
void mommy_care_view::release() {
  if (cream_step == CreamStep::Rub) return release_cream_hand();
  if (salad_state == SaladStep::CarryFruit) return release_salad_fruit();
  if (salad_state == SaladStep::CarryKnife) return release_knife();
  if (salad_state == SaladStep::CarryPieces) return release_pieces();
  if (salad_state == SaladStep::CarryBite) return release_bite();
  if (juice_step == JuiceStep::CarryFruit) return release_juice_fruit();
  if (juice_step == JuiceStep::CarryJug) return release_jug();
  if (juice_step == JuiceStep::CarryGlass) return release_glass();
  if (headphone_step == HeadphoneStep::Carry) return release_headphones();
}

// --- Her voice, and sparkles ---

void mommy_care_view::random_sound() { play_one_of({"Noo.mp3", "Oho.mp3", "no.mp3"}); }

void mommy_care_view::eat_random_sound() { play_one_of({"delicious.mp3", "yummy.mp3"}); }

void mommy_care_view::laugh() { play_one_of({"Laugh.mp3", "laugh6.mp3"}); }

void mommy_care_view::setParticlesPos(Vec2 position) {
  // random_below(4) gives 0 to 3, so the kinds run from 1 to 4, like the numbers of the particle
  // files.
  const int kind = 1 + random_below(kSparkleKinds);
  burst(numbered("newParticles_%d.plist", kind), position, {.z = 50}, 0.6s);
  audio().play("Change_Sound.mp3");
}

// Nothing sparkles yet: the returned action does it when its turn comes in a sequence. The
// position is captured by value, as the caller has long returned by then.
Action mommy_care_view::sparkle(Vec2 position) {
  return call([this, position] { setParticlesPos(position); });
}

}  // namespace quillobar

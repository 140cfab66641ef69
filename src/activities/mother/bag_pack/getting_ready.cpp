// The mother gets her dress, a glass of water, and three deep breaths of oxygen.
#include "activities/mother/bag_pack/bag_pack_view.h"

namespace quillobar {
namespace {
using namespace bag_pack;

constexpr std::array kBody{Vec2{340.8, 549.9}, Vec2{366, 517.4}};
constexpr Vec2 kDressSparkle{339.6, 538.1};

constexpr std::array kWithinHerReach{Vec2{307.2, 550.8}, Vec2{315.6, 523.7}};
constexpr Vec2 kGlassInHand{298.8, 594.9};
constexpr Vec2 kGlassAtLips{242.4, 648.1};

constexpr std::array kFace{Vec2{223.2, 686.9}, Vec2{258, 686.9}};
constexpr Vec2 kMaskOnFace{243.6, 638.2};
constexpr TapHint kTapMask{{186, 666.1}, {180, 666.1}};
}  // namespace

// --- The dress ---

void bag_pack_view::open_dress() {
  // Nothing is unlocked here: pack_item() has already set that going.
  task_step = TaskStep::TakeDress;
  hint_after(0.8s);
}

void bag_pack_view::take_dress() {
  // A touch that takes nothing leaves the step as it is, so the player can try again.
  if (take_and_lock(dress_tool)) task_step = TaskStep::CarryDress;
}

void bag_pack_view::drag_dress() {
  dress_panel->set_position(touch_point);
  if (!dress_panel->box().contains_any(kBody)) return;

  // Drags that come after this find no step to act in, so the dress is put on once.
  task_step = TaskStep::Waiting;
  hide_hint();
  set_hint_path(kGlassToMouth);
  dress_panel->hide();
  dress_on->show();
  burst("okicon.plist", kDressSparkle);
  chime_and_praise();
  hand_over(&bag_pack_view::open_glass);
}

// --- The glass of water ---

void bag_pack_view::open_glass() {
  care_step = CareStep::TakeGlass;
  hint_after(0.3s);
  unlock_after(0.5s);
}

void bag_pack_view::take_glass() {
  if (take_and_lock(glass_tool)) care_step = CareStep::CarryGlass;
}

void bag_pack_view::drag_glass() {
  glass->set_position(touch_point);
  if (!glass->box().contains_any(kWithinHerReach)) return;

  care_step = CareStep::Waiting;
  hide_hint();
  set_hint_path(kMaskToFace);
  mother_hand->set_z(5);
  mother_hand->set_image("bag_view_hand_2.png");
  // Hand and glass keep the same time: both change at 0.2s and again 4s later, at 4.2s, when the
  // praise comes. A new drinking time has to be set in all three places.
  mother_hand->run(after(0.2s, change_image("bag_view_hand_3.png"), play_sound("drink.mp3"),
                         wait(4s), change_image("bag_view_hand_1.png")));
  glass->set_position(kGlassInHand);
  glass->run(after(0.2s, place(kGlassAtLips), wait(4s), move_to(kGlassHome, 0.5s)));
  praise_after(4.2s);
  hand_over(&bag_pack_view::open_mask, 3s);
}

void bag_pack_view::release_glass() {
  // Without this the step would stay at CarryGlass, and the next press could not take the glass.
  care_step = CareStep::TakeGlass;
  let_go(glass_tool);
}

// --- The oxygen mask ---

void bag_pack_view::open_mask() {
  care_step = CareStep::TakeMask;
  hint_after(1s);
  unlock_after(1.1s);
}

void bag_pack_view::take_mask() {
  if (take_and_lock(mask_tool)) care_step = CareStep::CarryMask;
}

void bag_pack_view::drag_mask() {
  mask->set_position(touch_point);
  if (!mask->box().contains_any(kFace)) return;

  // The step moves on while the finger is still down, so lifting it no longer calls
  // release_mask().
  care_step = CareStep::MaskOn;
  // The breathing ends after 0.5s and three times 2s, at 6.5s. The hint follows at 6.8s and
  // touches at 7s, so the mask cannot be tapped off in mid-breath.
  lock_for(7s);
  tap_hint_after(6.8s, kTapMask);
  mask->set_position(kMaskOnFace);
  mask->run(after(0.5s, play_sound("Breathing.mp3"),
                  repeat(3, sequence(scale_to(0.95, 1s), scale_to(1, 1s)))));
}

void bag_pack_view::release_mask() {
  care_step = CareStep::TakeMask;
  let_go(mask_tool);
  mask->run(after(0.5s, appear()));  // unlike other tools, it stays in view on its panel
}

void bag_pack_view::take_mask_off() {
  // A tap elsewhere keeps MaskOn, and the mask waits for another.
  if (!touches(mask)) return;

  care_step = CareStep::Waiting;
  hide_hint();
  audio().play("button_touch.mp3");
  mask_tool.put_back();
  hand_over_directly(&bag_pack_view::finish);
}

void bag_pack_view::finish() {
  praise_after(0.3s);
  end_particle();
}

}  // namespace quillobar

// Her hair is wetted, shampooed, lathered into 25 bubbles, and rinsed.
#include "activities/mother/mom_bath/mom_bath_view.h"

namespace quillobar {
namespace {
using namespace mom_bath;

constexpr std::array kAboveHead{Vec2{350.4, 893.3}, Vec2{339.6, 873.5}};
constexpr Vec2 kBottlePouring{370.8, 882.5};
constexpr float kPouringTilt = -100;
constexpr Vec2 kDropOnHair{319.2, 861.7};
constexpr Vec2 kShampooSparkle{321.6, 848.2};
constexpr int kDrops = 3;
// Three rounds of 1.8 s after a 0.3 s start end at 5.7 s, so the last squeeze is over before the
// bottle turns back at 6 s.
constexpr Seconds kPouring = 6s;
}  // namespace

// --- Wetting ---

void mom_bath_view::open_wetting() {
  // The rinse's end set the hint to the hair, but a lift since then has set it back to the face.
  offer(hair_shower, &mom_bath_view::wet_hair, 1s, HintWay::AsLastSet);
  bring_bar_in(1s, Ease::BackInOut);
}

void mom_bath_view::wet_hair() {
  wetting.stroke(reach(probe, kShowerRose));
  if (!wetting.is_done()) return;

  end_rubbing(hair_water);
  hand_over(&mom_bath_view::open_shampoo);
}

// --- The shampoo ---

void mom_bath_view::open_shampoo() { offer(shampoo_tool, &mom_bath_view::aim_shampoo, 0.5s); }

void mom_bath_view::aim_shampoo() {
  if (!shampoo_bottle->box().contains_any(kAboveHead)) return;

  // Out of Hold, neither drag_tool nor release_tool is called, so the finger cannot pull the
  // bottle away while it pours.
  tool_step = ToolStep::Waiting;
  hide_hint();
  set_hint_path(soap_tool.hint);
  pour_shampoo();
  burst_after(kPouring, "okicon.plist", kShampooSparkle);
  chime_and_praise_after(kPouring);
  hand_over(&mom_bath_view::open_lather, 5s);
}

void mom_bath_view::pour_shampoo() {
  const Action squeeze = sequence(scale_to(0.9, 0.5s), scale_to(1, 0.5s), wait(0.8s));
  // A round lasts 0.5 + 1 + 0.3 = 1.8 s, the same as a squeeze, so the drops keep time with the
  // bottle. It ends with the drop unseen and back at the nozzle, ready for the next round.
  const Action drip = sequence(appear(), fade_to(255, 0.5s), play_sound("Dorvan_drop.mp3"),
                               together(move_to(kDropOnHair, 1s), fade_to(0, 1s)), vanish(),
                               place(kDropAtNozzle), wait(0.3s));
  shampoo_bottle->set_position(kBottlePouring);
  shampoo_bottle->set_rotation(kPouringTilt);
  shampoo_bottle->run(after(0.3s, repeat(kDrops, squeeze)));
  shampoo_drop->run(after(0.3s, repeat(kDrops, drip)));
  shampoo_bottle->run(after(kPouring, rotate_to(kShampooTilt, 0.5s)));
  shampoo_tool.put_back(kPouring);
}

// --- The lather ---

void mom_bath_view::open_lather() {
  offer(soap_tool, &mom_bath_view::lather_hair, 1s);
  soap_hand->run(after(1s, move_to(kSoapHandHome, 1s)));
  bring_bar_in();
}

void mom_bath_view::lather_hair() {
  // The hand's own box does the rubbing here, not the probe. At 3 a stroke, a bubble that starts
  // at 0 passes 200 on its 67th, at 201.
  lathering.stroke(soap_hand->box());
  if (!lathering.is_done()) return;

  end_bubbles(1.5s);
  // The hand's home is in view, so it flies there first and then on to its place beyond the left
  // edge.
  soap_hand->run(after(0.5s, fly_to(kSoapHandHome), wait(0.5s), fly_to(kSoapHandAway)));
  hand_over(&mom_bath_view::open_lather_rinse);
}

void mom_bath_view::open_lather_rinse() {
  offer(lather_shower, &mom_bath_view::rinse_lather, 2s);
  bring_bar_in(2s);
}

void mom_bath_view::rinse_lather() {
  const int bubbles_hit = lather_rinsing.stroke(reach(probe, kShowerRose));
  // The water fades by 1 for each bubble hit: a move over 4 bubbles takes it from 200 to 196.
  hair_water->set_opacity(hair_water->opacity() - bubbles_hit);
  if (!lather_rinsing.is_done()) return;

  // The hits need not add up to the water's opacity, so it is brought to exactly 0 here.
  hair_water->set_opacity(0);
  end_bubbles(0.5s);
  lather_shower.put_back(0.5s);
  hand_over(&mom_bath_view::open_steamer);
}

void mom_bath_view::end_bubbles(Seconds bar_delay) {
  end_work();
  hide_hint();
  burst("ZEL_LEVEL.plist", hair_water->position(), {.z = 10, .scale = 0.7});
  send_bar_out(bar_delay);
  // Once the bar has gone, so does a hint that a late release has brought back.
  run(after(bar_delay + 0.5s, call([this] { hide_hint(); })));
}

}  // namespace quillobar

// Five jobs come before the decorating: litter, toys, the crooked frame, stains and puddles.
#include "activities/home/nursery/decoration_view.h"

namespace quillobar {
namespace {
using namespace nursery;

// The two points share x 273.6, so the way down into the bin is vertical, 135.2 long.
constexpr Vec2 kOverDustbin{273.6, 202.8};
constexpr Vec2 kInDustbin{273.6, 67.6};

// Each half rises by 500 from its place in Layout: -411.7 + 500 = 88.3 and -420.7 + 500 = 79.3.
// Changing only one of them would pull the basket apart.
constexpr Vec2 kBasketBack{528, 88.3};
constexpr Vec2 kBasketFront{528, 79.3};
constexpr Vec2 kOverBasket{529.2, 182.1};
constexpr Vec2 kInBasket{531.6, 76.6};

constexpr TapHint kTapFrame{{62.4, 914}, {48, 914}};
constexpr Vec2 kFrameSparkle{124.8, 898.7};

constexpr Vec2 kMeterPlace{23.4, 653.5};
constexpr Vec2 kRemoverHome{622.8, 96.5};
}  // namespace

// --- The litter ---

Tidying::Plan decoration_view::litter_plan() {
  return {.items = dust,
          .bin = {dustbin_b, dustbin_f},
          .drop = Drop::throw_away(kOverDustbin, kInDustbin),
          .hint = {{615.6, 372.3}, {213.6, 146.9}},
          .on_done = [this] { dustbin_go(); }};
}

void decoration_view::dustbin_go() { hand_over(&decoration_view::open_toys); }

// --- The toys ---

Tidying::Plan decoration_view::toys_plan() {
  // Only the first six of the eight toys take part. The two on the shelf cannot be picked up and
  // are not waited for.
  return {.items = std::span(toy).first(kToysOnFloor),
          .bin = toy_basket(),
          .drop = Drop::put_away(kOverBasket, kInBasket, vanish()),
          .hint = {{680.4, 334.4}, {457.2, 134.3}},
          .on_done = [this] { toy_go(); }};
}

void decoration_view::open_toys() {
  // Sent up from below the screen first; the toys open 1.6 s later, when there is a basket to drop
  // them in.
  toy_basket().come(kBasketBack, kBasketFront);
  toys_task.open(1.6s);
}

void decoration_view::toy_go() {
  // Only sets where the hint points. open_frame shows it once the frame can be tapped.
  set_tap_hint(kTapFrame);
  hand_over(&decoration_view::open_frame);
}

// --- The crooked frame ---

void decoration_view::open_frame() {
  // Until this is set, press() does not look at the frame at all.
  frame_awaits_tap = true;
  show_hint_after(0.5s);
}

void decoration_view::straighten_frame() {
  // A miss leaves frame_awaits_tap set, so the child can try again.
  if (!touches(fream)) return;

  // Cleared at the first hit, so that later taps on the frame do not start the stains again.
  frame_awaits_tap = false;
  lock_for(1.6s);
  hide_hint();
  // Layout hangs the frame at 20 degrees.
  fream->set_rotation(0);
  run(call([this] { setParticlesPos(kFrameSparkle); }));
  praise_after(0.1s);

  run(after(0.5s, play_sound("panel_come.mp3")));
  // Opened directly and not through hand_over, so lock_for above covers the change: 1.6 s, 0.1 s
  // more than the later time given here.
  stains_task.open(0.5s, 1.5s);
}

void decoration_view::setParticlesPos(Vec2 position) {
  // Picks one of two effects at random: 1 + 0 or 1 + 1 gives newParticles_1 or newParticles_2.
  burst(numbered("newParticles_%d.plist", 1 + random_below(2)), position, {.z = 50}, 0.9s);
  audio().play("Change_Sound.mp3");
}

// --- The stains ---

Scrubbing::Plan decoration_view::stains_plan() {
  // The stains and the puddles use the same meter and probe. The extra Scrubbing::kExitTime in
  // on_done lets this job clear the stage before the mop takes them over.
  return {.cleaner = kDuster,
          .tool = dust_remover,
          .effect = dirt_dust,
          .probe = probe,
          .spots = dust_floor,
          .entrance = kRemoverHome,
          .home = kRemoverHome,
          .hint = {{501.6, 91.9}, {148.8, 317.3}},
          .meter = cleaning_meter,
          .meter_place = kMeterPlace,
          .meter_exit = kMeterParked,
          .on_done = [this] { hand_over(&decoration_view::open_puddles, Scrubbing::kExitTime); }};
}

// --- The puddles ---

Scrubbing::Plan decoration_view::puddles_plan() {
  // The last cleaning job. Its on_done adds no exit time, since the decorating uses neither the
  // meter nor the probe.
  return {.cleaner = kMop,
          .tool = mop,
          .probe = probe,
          .spots = water,
          .entrance = {685.2, 158.6},
          .home = {697.2, 140.6},
          .hint = {{620.4, 56.8}, {246, 161.4}},
          .meter = cleaning_meter,
          .meter_place = kMeterPlace,
          .meter_exit = kMeterParked,
          .on_done = [this] { hand_over(&decoration_view::open_decorating); }};
}

void decoration_view::open_puddles() {
  run(play_sound("panel_come.mp3"));
  puddles_task.open(1s, 2s);
  // 0.1 s after the later of the mop's two times, so no touch arrives before it is ready.
  unlock_after(2.1s);
}

}  // namespace quillobar

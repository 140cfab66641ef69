// Litter goes into the dustbin and clothes into the basket; then the mop and the duster come.
#include "activities/home/living_room/room_cleaning_view.h"

namespace quillobar {
namespace {
// Both points have x 128.4, so a piece of litter has its two stations straight above one another,
// 117.18 apart.
constexpr Vec2 kOverDustbin{128.4, 203.72};
constexpr Vec2 kInDustbin{128.4, 86.54};

constexpr Vec2 kBasketBack{598, 118.34};
constexpr Vec2 kBasketFront{598, 109.32};
constexpr Vec2 kOverBasket{592.8, 193.8};
constexpr Vec2 kInBasket{602.4, 80.23};

constexpr Vec2 kMeterPlace{730.4, 720.96};
constexpr Vec2 kMeterExit{1500, 740.96};
constexpr Vec2 kDusterHome{622.8, 96.45};
}  // namespace

// --- The litter ---

Tidying::Plan room_cleaning_view::dust_plan() {
  // Called from the initialiser of dust_task, while the view is still being built. It may read the
  // sprites because the Layout base is complete before any member of the view; on_done only runs
  // later.
  return {.items = room_cleaning_dust,
          .sparkles = dust_indication,
          .bin = {room_cleaning_dustbin_b, room_cleaning_dustbin_F, /*wiggles=*/false},
          .drop = Drop::throw_away(kOverDustbin, kInDustbin),
          .hint = {{632.4, 506.59}, {69.6, 151.44}},
          .on_done = [this] { dustbin_go(); }};
}

void room_cleaning_view::dustbin_go() { hand_over(&room_cleaning_view::open_clothes); }

// --- The clothes ---

Tidying::Plan room_cleaning_view::clothes_plan() {
  // The clothes are put away with appear(), so they stay to be seen in the basket, and toy_go has
  // to take them away with it.
  return {.items = room_cleaning_cloth,
          .sparkles = cloth_indication,
          .bin = laundry_basket(),
          .drop = Drop::put_away(kOverBasket, kInBasket, appear()),
          .hint = {{360, 349.75}, {534, 145.13}},
          .on_done = [this] { toy_go(); }};
}

void room_cleaning_view::open_clothes() {
  // The basket waits below the screen until now. The 1.8 s given to the task leave it time to rise
  // before any clothes can be dropped in.
  laundry_basket().come(kBasketBack, kBasketFront);
  clothes_task.open(1.8s);
}

void room_cleaning_view::toy_go() {
  // The clothes are nodes of the scene and not children of the basket, so each needs its own sink
  // action to go down with it.
  for (Sprite* cloth : room_cleaning_cloth) cloth->run(Bin::sink());
  hand_over(&room_cleaning_view::open_mop);
}

// --- The spills ---

Scrubbing::Plan room_cleaning_view::mop_plan() {
  return {.cleaner = kMop,
          .tool = mop,
          .probe = probe,
          .spots = room_cleaning_water,
          .entrance = {685.2, 158.65},
          .home = {697.2, 140.62},
          .hint = {{621.6, 54.08}, {297.6, 472.34}},
          .meter = cleaning_meter,
          .meter_place = kMeterPlace,
          .meter_exit = kMeterExit,
          .on_done = [this] { hand_over(&room_cleaning_view::open_duster, Scrubbing::kExitTime); }};
}

void room_cleaning_view::open_mop() {
  run(play_sound("panel_come.mp3"));
  mop_task.open(1s, 2s);
  // 0.1 s more than the later of the two times given to the task, so touches come back just after
  // the mop is ready. open_duster keeps the same margin with 1.6 s after 1.5 s.
  unlock_after(2.1s);
}

// --- The dusty spots ---

Scrubbing::Plan room_cleaning_view::duster_plan() {
  // Shares the meter and the probe with mop_plan, so the two tasks must not be open together. This
  // is why the mop's on_done adds Scrubbing::kExitTime before the duster is opened.
  return {.cleaner = kDuster,
          .tool = dust_remover,
          .effect = dirt_dust,
          .probe = probe,
          .spots = room_cleaning_dusting,
          .entrance = kDusterHome,
          .home = kDusterHome,
          .hint = {{506.4, 90.14}, {79.2, 658.93}},
          .meter = cleaning_meter,
          .meter_place = kMeterPlace,
          .meter_exit = kMeterExit,
          .on_done = [this] { hand_over_to_remote(); }};
}

void room_cleaning_view::open_duster() {
  run(play_sound("panel_come.mp3"));
  duster_task.open(1s, 1.5s);
  unlock_after(1.6s);
}

}  // namespace quillobar

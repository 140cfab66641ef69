// Cap off, three fruits and water into the jar, cap on, mix; then she drinks the juice.
#include "activities/mother/mommy_care/mommy_care_view.h"

namespace quillobar {
namespace {
using namespace mommy_care;

// The three fruits of an order must differ, as the grid has one sprite of each and the jar waits
// for three. kGrapes can't be ordered: its index 5 lies beyond the five pictures in juice_orders.
constexpr std::array<Order, 4> kOrders{{{kStrawberry, kBanana, kCucumber},
                                        {kCucumber, kApple, kStrawberry},
                                        {kApple, kBanana, kStrawberry},
                                        {kBanana, kCucumber, kApple}}};

constexpr std::array<Vec2, 3> kBubbleSlots{{{228, 802.3}, {409.2, 804.1}, {570, 806.8}}};
constexpr std::array<Vec2, 2> kPlusSigns{{{314.4, 801.4}, {484.8, 801.4}}};
// Indexed by Fruit, upper row first: kCucumber is 3, so it lies at the left of the lower row.
constexpr std::array<Vec2, 6> kGrid{
    {{193.2, 671.5}, {390, 671.5}, {586.8, 671.5}, {193.2, 547.2}, {390, 547.2}, {586.8, 547.2}}};
constexpr float kFruitScale = 0.6;
constexpr float kSwitchScale = 0.7;

constexpr Vec2 kJarGlass{420, 439};
constexpr Vec2 kJar{410.4, 362.4};
constexpr Vec2 kCapOnJar{412.8, 452.5};
constexpr Vec2 kCapAside{578.4, 284.8};
constexpr TapHint kTapCapOnJar{{320.4, 424.6}, {310, 424.6}};
constexpr TapHint kTapCapAside{{538.8, 259.6}, {528, 259.6}};
constexpr TapHint kTapSwitch{{363.6, 229.9}, {353, 229.9}};

constexpr Vec2 kJarMouth{420, 460.6};
constexpr Vec2 kInJar{416.4, 320.9};
constexpr Vec2 kJarSparkle{414, 337.1};
constexpr std::array kPouringPoints{Vec2{480, 468.7}, Vec2{501.6, 444.4}};
constexpr Vec2 kJugPouring{493.2, 480.5};

constexpr Vec2 kNearHerMouth{318, 607.5};
constexpr Vec2 kGlassAtLips{336, 570.6};
constexpr Vec2 kLastDrop{68.4, 59.5};  // in the glass
constexpr Vec2 kLipsSparkle{279.6, 675.2};

constexpr Seconds kMixing = 5s;
constexpr int kThrobs = 5;
// 5 s / 5 / 2 = 0.5 s. Two halves, five times over, fill the mixing time exactly, so the throbs
// end together with the fades from water to juice.
constexpr Seconds kHalfThrob = kMixing / kThrobs / 2;

/// The running mixer: a part shrinks by a tenth and comes back, again and again.
Action throb(float scale = 1) {
  // The tenth is taken off the scale itself, not a tenth of it: the switch goes from 0.7 to 0.6,
  // the fruit from 0.6 to 0.5.
  return repeat(kThrobs, sequence(scale_to(scale - 0.1f, kHalfThrob), scale_to(scale, kHalfThrob)));
}

/// The same for a part that must sink meanwhile, to stay on the one below.
Action throb(Vec2 sunk, Vec2 rest) {
  return repeat(kThrobs, sequence(zoom_to(sunk, 0.9, kHalfThrob), zoom_to(rest, 1, kHalfThrob)));
}
}  // namespace

void mommy_care_view::open_juice() {
  juice_step = JuiceStep::TapGlass;
  show_hint_after(0.3s);
  unlock_after(0.6s);
}

// The step moves on to CapOff before the close-up is there. touch_lock covers the gap until
// random_juice_come() has let the parts grow, which takes 1 s of its 1.1 s.
void mommy_care_view::tap_glass() {
  if (!touches(juice_glass)) return;

  juice_step = JuiceStep::CapOff;
  touch_lock = true;
  hide_hint();
  schedule_once(&mommy_care_view::random_juice_come, 0s);
}

void mommy_care_view::random_juice_come() {
  dim_overlay->show();
  audio().play("panel_come.mp3");
  juice_view.grow(juice_bg, kCentre);
  juice_view.grow(juice_plus, kPlusSigns);
  juice_view.grow(jar_stand, {417.6, 257.8});
  juice_view.grow(jar_glass, kJarGlass);
  juice_view.grow(jar, kJar);
  juice_view.grow(mixer_button, {420, 247}, kSwitchScale);
  juice_view.grow(jar_cap, kCapOnJar);
  juice_view.grow(jug_panel, kJugHome, 0.9);
  juice_view.grow(jar_buttons, kGrid);
  juice_view.grow(juice_fruits, kGrid, kFruitScale);
  // The juice waits in the jar at full scale with opacity 0, so it needs no growing, but it must
  // shrink with the rest later. The water is left out because the mixer fades it to 0 before the
  // close-up shuts.
  juice_view.include(jar_juice);
  show_order(kOrders[random_below(std::ssize(kOrders))], juice_fruits, juice_orders, kBubbleSlots,
             juice_view);
  tap_hint_after(1s, kTapCapOnJar);
  unlock_after(1.1s);
}

// --- The cap ---

void mommy_care_view::take_cap_off() {
  if (!touches(jar_cap)) return;

  // Cap off and cap on are taps on the same sprite; the step alone tells press() which of the two
  // is meant.
  juice_step = JuiceStep::TakeFruit;
  hide_hint();
  flip_cap(kCapAside);
}

void mommy_care_view::put_cap_on() {
  if (!touches(jar_cap)) return;

  juice_step = JuiceStep::SwitchOn;
  tap_hint_after(0.5s, kTapSwitch);
  flip_cap(kCapOnJar);
}

void mommy_care_view::flip_cap(Vec2 position) {
  // The lock outlasts the jump of 0.5 s, so the cap can't be tapped in mid-air.
  lock_for(0.6s);
  audio().play("brush_paint_bucket.mp3");
  jar_cap->run(jump_to(position, 60, 1, 0.5s));
  praise_after(0.3s);
}

// --- The fruit ---

void mommy_care_view::take_juice_fruit() {
  const std::optional<Fruit> taken = take_wanted_fruit(juice_fruits);
  if (!taken) return;

  juice_step = JuiceStep::CarryFruit;
  juice_fruit = *taken;
  // Remembered before the first drag moves the fruit, since release_juice_fruit() flies it back
  // there.
  juice_fruit_home = juice_fruits[juice_fruit]->position();
}

void mommy_care_view::drag_juice_fruit() {
  Sprite* fruit = juice_fruits[juice_fruit];
  fruit->set_position(touch_point);
  // A carried fruit is kept one layer above the jar, whatever the jar's layer is by then: once the
  // first fruit has raised the jar to 5, the next ones are carried at 6.
  fruit->set_z(jar->z() + 1);
  if (!fruit->box().contains(kJarMouth)) return;

  jar->set_z(5);
  // Now at 4, just below the jar's 5, so the fruit drops in behind the picture of the jar.
  fruit->set_z(jar->z() - 1);
  fruit->run(sequence(jump_to(kJarMouth, 30, 1, 0.5s), zoom_to(kInJar, kFruitScale, 0.5s),
                      sparkle(kJarSparkle)));
  juice_orders[juice_fruit]->set_opacity(kTickedOff);
  praise_after(1s);

  // The first two fruits make the count 1 and 2 and lead back to TakeFruit; the third makes it 3
  // and calls for the water.
  if (++jar_fruit_count < kFruitsInAnOrder) {
    juice_step = JuiceStep::TakeFruit;
    unlock_after(1.1s);
  } else {
    juice_step = JuiceStep::TakeJug;
    hint_after(0.5s, kJugToJar);
    unlock_after(0.6s);
  }
}

void mommy_care_view::release_juice_fruit() {
  Sprite* fruit = juice_fruits[juice_fruit];
  juice_step = JuiceStep::TakeFruit;
  let_go({fruit, juice_fruit_home, {}}, {.with_hint = false});
  // The fruit stays above the jar for the first 0.5 s of its way home, and drops to the grid's
  // layer afterwards.
  fruit->run(after(0.5s, call([fruit] { fruit->set_z(0); })));
  mark(fruit, Use::Wanted);
}

// --- The water ---

void mommy_care_view::take_jug() {
  if (!take(jug_tool)) return;
  juice_step = JuiceStep::CarryJug;
  touch_lock = true;
}

// The jug must cover one of the pouring points; then it pours by itself. Water runs for 3 s, the
// jug sets off home at 3.5 s and arrives at 4 s, when the picture in the panel takes its place.
// The step is CapOn from the start, and the lock of 4.1 s keeps the cap from being tapped during
// all this.
void mommy_care_view::drag_jug() {
  jug->set_position(touch_point);
  jug->set_z(jar->z() + 1);
  if (!jug->box().contains_any(kPouringPoints)) return;

  juice_step = JuiceStep::CapOn;
  unlock_after(4.1s);
  tap_hint_after(4s, kTapCapAside);
  audio().play("pour_water.mp3");
  // The jar has been at 5 since the first fruit, so the pouring jug stands behind it at 4.
  jug->set_z(jar->z() - 1);
  jug->set_position(kJugPouring);
  jug->run(after(3.5s, move_to(kJugHome, 0.5s), vanish()));
  jug_panel->run(after(4s, appear()));
  jug_water->set_z(5);
  jug_water->run(sequence(appear(), wait(3s), vanish()));
  jar_water->run(sequence(scale_to(1, 3s), sparkle(kJarSparkle)));
  praise_after(3s);
}

void mommy_care_view::release_jug() {
  juice_step = JuiceStep::TakeJug;
  let_go(jug_tool);
}

// --- The mixer ---

void mommy_care_view::switch_mixer_on() {
  if (!touches(mixer_button)) return;

  juice_step = JuiceStep::TakeGlass;
  touch_lock = true;
  hide_hint();
  audio().play("mixer_new.mp3");
  mixer_button->set_rotation(0);
  mixer_button->run(throb(kSwitchScale));
  jar_stand->run(throb());
  // Parts higher up sink while they shrink, so that no gap opens between them: the glass goes from
  // 439 down to 421.9, the cap from 452.5 to 434.5.
  jar_glass->run(throb({420, 421.9}, kJarGlass));
  jar->run(throb({410.4, 352.5}, kJar));
  jar_cap->run(throb({409.2, 434.5}, kCapOnJar));
  jar_water->run(together(throb(), fade_to(0, kMixing)));
  jar_juice->set_z(5);
  jar_juice->run(together(throb(), fade_to(255, kMixing)));
  for (Sprite* fruit : juice_fruits) {
    // A fruit that was dropped outside the jar has been marked Wanted again, so Taken singles out
    // those in the jar; the others on the grid keep still.
    if (is(fruit, Use::Taken)) fruit->run(throb(kFruitScale));
  }
  schedule_once(&mommy_care_view::juice_popup_close, kMixing + 0.5s);
}

void mommy_care_view::juice_popup_close() {
  unlock_after(1.1s);
  hint_after(1s, kGlassToMouth);
  // The glass on the table is filled while the close-up shrinks into it, as if the juice had been
  // poured.
  glass_juice->show();
  dim_overlay->hide();
  audio().play("panel_come.mp3");
  juice_view.shrink_into(kGlassHome);
}

// --- The drink ---

void mommy_care_view::take_glass() {
  if (!take(glass_tool)) return;
  juice_step = JuiceStep::CarryGlass;
  touch_lock = true;
}

void mommy_care_view::drag_glass() {
  juice_glass->set_position(touch_point);
  juice_glass->set_z(5);
  if (!juice_glass->box().contains(kNearHerMouth)) return;

  // press() tests the juice before the headphones, so the step must be Waiting for the headphones
  // to be taken.
  juice_step = JuiceStep::Waiting;
  hide_hint();
  audio().play("drink.mp3");
  juice_glass->set_position(kGlassAtLips);
  // The juice is a child of the glass, so it shrinks towards a point inside it. It is gone at 0.3
  // + 3.5 = 3.8 s, shortly before the sparkle, her remark and the glass's return at 4 s.
  glass_juice->run(after(0.3s, zoom_to(kLastDrop, 0, 3.5s)));
  run(after(4s, sparkle(kLipsSparkle)));
  schedule_once(&mommy_care_view::eat_random_sound, 4s);
  glass_tool.put_back(4s);
  hand_over(&mommy_care_view::open_headphones, 2.5s);
}

void mommy_care_view::release_glass() {
  juice_step = JuiceStep::TakeGlass;
  let_go(glass_tool);
}

}  // namespace quillobar

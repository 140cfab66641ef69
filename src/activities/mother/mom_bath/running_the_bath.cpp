// The tap is opened until the tub is full and closed again, and flowers are strewn on the water.
#include "activities/mother/mom_bath/mom_bath_view.h"

namespace quillobar {
namespace {
constexpr Seconds kFilling = 3s;

constexpr std::array kOnTheWater{Vec2{340.8, 429.1}, Vec2{396, 403.8}};
constexpr Vec2 kFlowersFallFrom{380.4, 910.4};
constexpr Vec2 kFlowerFallScale{1, 0.5};
constexpr Seconds kFlowersFalling = 2.4s;
}  // namespace

// --- The tap ---

void mom_bath_view::open_tap() {
  if (!touches(tap_closed)) return;

  intro_phase = IntroPhase::WaterRunning;
  lock_for(kFilling + 0.1s);
  hint_hand->hide();
  show_hint_after(kFilling);
  water_sound.start();
  audio().play("button_touch.mp3");
  tap_closed->hide();
  tap_open->show();
  tap_stream->show();
  bath_water->run(scale_to(1, kFilling));
}

// The phase stays, so the tap can be closed again until the flowers' turn comes.
void mom_bath_view::close_tap() {
  if (!touches(tap_open)) return;

  hide_hint();
  water_sound.stop();
  audio().play("button_touch.mp3");
  tap_open->hide();
  tap_closed->show();
  tap_stream->hide();
  hand_over(&mom_bath_view::open_flowers);
}

// --- The flowers ---

void mom_bath_view::open_flowers() {
  intro_phase = IntroPhase::TakeFlowers;
  hint_after(0.5s, flowers_tool.hint);
  lock_for(0.6s);
}

void mom_bath_view::take_flowers() {
  if (catch_hold_of(flowers_tool)) intro_phase = IntroPhase::CarryFlowers;
}

void mom_bath_view::drag_flowers() {
  flower_panel->set_position(touch_point);
  if (!flower_panel->box().contains_any(kOnTheWater)) return;

  intro_phase = IntroPhase::Over;
  hide_hint();
  set_hint_path(brush_tool.hint);
  audio().play("chimes1.mp3");
  flower_panel->hide();
  Particles* flower_fall = burst("flowerFall.plist", kFlowersFallFrom, kBurst, kEndless);
  flower_fall->set_scale(kFlowerFallScale);
  flower_fall->run(after(kFlowersFalling, call([flower_fall] { flower_fall->stop_emitting(); }),
                         play_sound("fix_success.mp3")));
  bath_flowers->run(fade_to(255, kFlowersFalling));
  praise_after(2.5s);
  hand_over(&mom_bath_view::open_mask, 2s);
}

void mom_bath_view::release_flowers() {
  intro_phase = IntroPhase::TakeFlowers;
  let_go(flowers_tool);
}

}  // namespace quillobar

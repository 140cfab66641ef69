/*
 * Plays the entrance of the studio's logo, then fills a bar and opens the main menu once it
 * reaches 100 percent. The constructor starts the pictures and the sounds, while the bar waits for
 * the tagline to land, 1.2 + 1 = 2.2 seconds later. From then on a poll for a loaded interstitial
 * runs beside the filling and shortens its tick: 100 ticks of 0.6 seconds take a minute, 100 of
 * 0.05 seconds take five. The last tick stops both timers before it leaves the scene.
 */
#include "shell/splash.h"

#include "app/shared_state.h"
#include "bridge/host_bridges.h"
#include "bridge/plumera.h"
#include "shell/main_menu.h"

namespace quillobar {
namespace {
constexpr Vec2 kBar{385, 445};
constexpr Vec2 kCarStep{4.57, 0};  // for each percent

/// A piece of the emblem drops in, spins, and hops up to its place above the name.
void drop_in(Sprite& piece, Seconds delay, float final_y) {
  const float x = piece.position().x;
  piece.run(after(delay, move_to({x, 700}, 1s, Ease::ElasticOut)));
  piece.run(after(1s, rotate_by(720, 0.5s)));
  piece.run(after(1s, move_to({x, 909}, 0.5s, Ease::BackOut),
                  move_to({x, final_y}, 0.5s, Ease::BackOut)));
}
}  // namespace

VexmoLoading_Screen::VexmoLoading_Screen() {
  add_sprite("loading-screen-bg.png", kCentre);
  fly_logo_in();
  schedule_every(&VexmoLoading_Screen::Sound_Play, 0.5s);

  add_sprite("Loading_progress-back.png", kBar);
  bar = add<ProgressBar>(kBar, {}, "Loading_progress-top.png", ProgressBar::Fill::Rightwards);
  car = add_sprite("Loading_progres-car.png", {184, 454});
  Plumera::LoadPlumera();
}

void VexmoLoading_Screen::fly_logo_in() {
  drop_in(*add_sprite("Loading_logo_1.png", {315, 1881}), 0s, 840);
  drop_in(*add_sprite("Loading_logo_2.png", {418, 1876}), 0.5s, 835);
  add_sprite("Loading_vexmo.png", {-371, 700})
      ->run(after(1s, move_to({371, 700}, 1s, Ease::BackOut)));
  add_sprite("Loading_tagline.png", {1382, 576})
      ->run(after(1.2s, move_to({382, 576}, 1s, Ease::BackOut),
                  call([this] { progressbar_fill_start(); })));
}

void VexmoLoading_Screen::Sound_Play() {
  audio().play("woosh-03.mp3");
  // The chime joins the second whoosh, and the timer then stops itself.
  if (++whoosh_count < 2) return;
  audio().play("Chime.mp3");
  unschedule(&VexmoLoading_Screen::Sound_Play);
}

void VexmoLoading_Screen::progressbar_fill_start() {
  schedule_every(&VexmoLoading_Screen::AdLoad, 1s);
  fill_every(0.6s);
}

void VexmoLoading_Screen::fill_every(Seconds interval) {
  tick_interval = interval;
  schedule_every(&VexmoLoading_Screen::progress_done, interval);
}

void VexmoLoading_Screen::AdLoad() {
  if (!Plumera::isInterstitalADLoaded()) return;
  unschedule(&VexmoLoading_Screen::AdLoad);
  fill_every(0.05s);
}

void VexmoLoading_Screen::progress_done() {
  bar->raise(1);
  // The move lasts exactly one tick, so the car glides without pausing; 100 steps of 4.57 take it
  // from x 184 to 641.
  car->run(move_by(kCarStep, tick_interval));
  if (bar->percent() < 100) return;

  unschedule(&VexmoLoading_Screen::AdLoad);
  unschedule(&VexmoLoading_Screen::progress_done);
  AdSponsor::AppOpenMethod();
  // Read before it is written, so that RateUsManage tells what an earlier launch left; the other
  // way round it would be true each time.
  RateUsManage = store().get_bool("FirstTimeRateUs");
  store().set_bool("FirstTimeRateUs", true);
  stage().replace(main_screen::createScene);
}

}  // namespace quillobar

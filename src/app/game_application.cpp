/*
 * Sets the game up and looks after what outlasts a single screen. launch prepares the window,
 * starts the music and asks for the loading screen; GetBannerHeight, run as a tick, relies on the
 * surface height that launch stored. Both start music through start_music, so the volumes are the
 * same whichever track plays.
 */
#include "app/game_application.h"

#include "app/shared_state.h"
#include "app/stagecraft.h"
#include "bridge/plumera.h"
#include "shell/splash.h"

namespace quillobar {
namespace {

constexpr std::array kFirstSounds{"amazing.mp3",
                                  "phonering.mp3",
                                  "awesome.mp3",
                                  "perfect.mp3",
                                  "fantastic.mp3",
                                  "great.mp3",
                                  "welldone.mp3",
                                  "wonderful.mp3",
                                  "you_are_very_telented.mp3",
                                  "you_have_got_skills.mp3",
                                  "excellent.mp3",
                                  "button_touch.mp3",
                                  "cheer.mp3",
                                  "Claping.mp3",
                                  "pop_up_open.mp3",
                                  "panel_come.mp3",
                                  "9.mp3",
                                  "1.mp3",
                                  "Breathing.mp3",
                                  "drink.mp3"};

void start_music(std::string_view music) {
  audio().set_volumes(/*music=*/0.4, /*effects=*/1.2);
  audio().play_music(music);
}

}  // namespace

ContextAttributes GameApplication::context_attributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

void GameApplication::launch() {
  window().set_frame_interval(1s / 60.0);
  Device_Resosultion_Height = window().pixels().y;
  window().set_design_size(kDesignSize);

  start_music("bgsound.mp3");
  for (const char* sound : kFirstSounds) audio().preload(sound);
  // This is a request: the engine makes the scene after launch has returned.
  stage().replace(VexmoLoading_Screen::createScene);
}

// Engine::advance does nothing while animation is stopped, so scenes stand still until
// enter_foreground.
void GameApplication::enter_background() { window().stop_animation(); }

void GameApplication::enter_foreground() { window().start_animation(); }

void GameApplication::GetBannerHeight(Layer& layer) {
  ++NativeADTimeCount;
  if (!audio().is_music_playing()) start_music("background5.mp3");
  // A y scale other than 1 means that the strip is already taken; the count and the music above go
  // on regardless.
  if (layer.scale().y != 1) return;

  layer.set_anchor({0.5, 0});
  // A banner of 120 pixels on a surface of 2400 gives 0.05 and a y scale of 0.95; a height of 0
  // changes nothing, so the next tick asks again.
  const float strip = static_cast<float>(Plumera::getBannerHeight()) / Device_Resosultion_Height;
  // No real banner lies outside this range; obeying one would leave nothing to play on.
  if (0 < strip && strip < 1) layer.set_scale({layer.scale().x, 1 - strip});
}

}  // namespace quillobar

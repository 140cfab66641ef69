#pragma once

#include "app/stagecraft.h"
#include "engine/scene/progress_bar.h"

namespace quillobar {

/// The studio's logo, and a bar that fills while the advertising layer starts: slowly at first,
/// quickly once an interstitial has loaded.
class VexmoLoading_Screen final : public Layer {
 public:
  static ScenePtr createScene() { return make_scene<VexmoLoading_Screen>(); }
  VexmoLoading_Screen();

 private:
  void fly_logo_in();
  void Sound_Play();
  void progressbar_fill_start();
  void fill_every(Seconds interval);
  void AdLoad();
  void progress_done();

  ProgressBar* bar = nullptr;
  Sprite* car = nullptr;
  Seconds tick_interval{};
  int whoosh_count = 0;
};

}  // namespace quillobar

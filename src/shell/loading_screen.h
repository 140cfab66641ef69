#pragma once

#include "app/stagecraft.h"
#include "engine/scene/progress_bar.h"

namespace quillobar {

/// The seven seconds between two activities. It ends by starting the level LEVELNO.
class Loading_screen_new final : public Layer {
 public:
  static ScenePtr createScene() { return make_scene<Loading_screen_new>(); }
  Loading_screen_new();

  Claim onTouchBegan(const Touch& touch) override;

 private:
  void progressbar_fill_start();
  void progress_done();

  ProgressBar* loading_bar = nullptr;
  Sprite* more_games_button = nullptr;
  Sprite* video_sponsor_button = nullptr;
  bool rate_asked = false;
};

}  // namespace quillobar

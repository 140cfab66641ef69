#pragma once

#include "app/stagecraft.h"

namespace quillobar {

/// The pause screen, pushed over an activity. Of its ways out, the first pressed is the one taken.
class Setting_screen final : public Layer {
 public:
  static ScenePtr createScene() { return make_scene<Setting_screen>(); }
  Setting_screen();

  Claim onTouchBegan(const Touch& touch) override;

 private:
  void add_carousel(Node& pause_panel);
  void resume();
  static void go_home();
  static void CloseButton_OnButtonClick(TouchPhase phase);
  void OnButtonClick(int level);

  Sprite* resume_button = nullptr;
  Sprite* home_button = nullptr;
  Sprite* share_button = nullptr;
  Sprite* sponsor_button = nullptr;
  Sprite* more_games_button = nullptr;
  bool carousel_tapped = false;
};

}  // namespace quillobar

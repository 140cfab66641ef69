#pragma once

#include "app/stagecraft.h"

namespace quillobar {

/// The main menu: the mother, the title and Play. Any key here ends the game.
class main_screen final : public Layer {
 public:
  static ScenePtr createScene() { return make_scene<main_screen>(); }
  main_screen();

  Claim onTouchBegan(const Touch& touch) override;
  void onKeyReleased() override { stage().end(); }

 private:
  Sprite* add_rising(std::string_view image, Vec2 position, const Look& look = {});

  Sprite* play_button = nullptr;
  Sprite* share_button = nullptr;
  Sprite* more_games_button = nullptr;
  Sprite* sponsor_button = nullptr;
};

}  // namespace quillobar

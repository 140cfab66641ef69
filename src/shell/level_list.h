#pragma once

#include "app/stagecraft.h"
#include "engine/ui/scroll_view.h"

namespace quillobar {

/// The level selection: a scrolling list of the eight pictures, which the host may reorder.
class LevelScreen_New final : public Layer {
 public:
  static ScenePtr createScene() { return make_scene<LevelScreen_New>(); }
  LevelScreen_New();

  Claim onTouchBegan(const Touch& touch) override;

 private:
  void add_list();
  void color_testScroll();
  void OnButtonClick(int level);

  Sprite* more_apps_button = nullptr;
  Sprite* sponsor_button = nullptr;
  Sprite* scroll_thumb = nullptr;
  ScrollView* level_scroll_view = nullptr;
  bool level_tapped = false;
};

}  // namespace quillobar

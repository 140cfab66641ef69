#pragma once

#include "app/stagecraft.h"
#include "engine/ui/button.h"

namespace quillobar {

/// Asks whether to leave the activity that it is pushed over.
class Exit_PopUp_Ad_View_New final : public Layer {
 public:
  static ScenePtr scene() { return make_scene<Exit_PopUp_Ad_View_New>(); }
  Exit_PopUp_Ad_View_New();

 private:
  Button* add_answer(std::string_view image, Vec2 position, const std::function<void()>& on_press);
  /// True for the first of Yes, No and the carousel on this visit.
  bool take_choice();
  void Yes_touchEvent();
  void No_touchEvent();
  /// Unlike the others it is no choice: the pop-up stays, and every press counts.
  static void More_touchEvent();
  void OnButtonClick(int level);

  bool choice_taken = false;
};

}  // namespace quillobar

/*
 * Adds a level's picture as a button that passes its level to the handler when the finger lifts,
 * with an animated badge on top.
 */
#include "shell/level_picture.h"

#include "app/shared_state.h"

namespace quillobar {

Button* add_level_picture(Node& parent, int level, Vec2 position, const LevelPictureStyle& style,
                          const LevelHandler& on_tap) {
  const auto on_touch = [level, on_tap](TouchPhase phase) {
    if (phase == TouchPhase::Ended) on_tap(level);
  };
  auto* picture =
      parent.add<Button>(position, {}, numbered("Level_Screen_%d.png", level), on_touch);
  picture->set_scale(style.scale);
  picture->make_way_out();

  const Vec2 corner = picture->size() * style.badge_origin + style.badge_offset;
  // Visibility is decided once, here, so LevelValue must be loaded before the picture is added.
  picture->add_sprite("NewTag_1.png", corner, {.visible = LevelValue.at(level) < 1})
      ->run(forever(animate(numbered("NewTag_%d.png", 1, 3), style.badge_frame_time)));
  return picture;
}

}  // namespace quillobar

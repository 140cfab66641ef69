#pragma once

#include "activities/common/activity.h"
#include "activities/home/living_room/layout.h"
#include "activities/home/scrubbing.h"
#include "activities/home/tidying.h"

namespace quillobar {

/// Level 8, the living room: bin the litter, gather the clothes, mop, dust, and then set the air
/// conditioner for the mother's return.
class room_cleaning_view final : public Activity, private living_room::Layout {
 public:
  static ScenePtr createScene() { return make_scene<room_cleaning_view>(); }
  room_cleaning_view();

 private:
  enum class RemoteStep { Waiting, InBasket, PressArrow, HoldArrow };
  struct Placement {
    Sprite* part;
    Vec2 place;
  };

  void press() override;
  void drag() override;
  void release() override;

  // intro.cpp
  void start_intro();
  void print_label();
  void end_intro();

  // cleaning.cpp
  Tidying::Plan dust_plan();
  Tidying::Plan clothes_plan();
  Scrubbing::Plan mop_plan();
  Scrubbing::Plan duster_plan();
  Bin laundry_basket() const { return {room_cleaning_basket_B, room_cleaning_basket_F}; }
  void dustbin_go();
  void open_clothes();
  void toy_go();
  void open_mop();
  void open_duster();

  // remote.cpp
  std::array<Placement, 3> plant_basket() const;
  std::array<Placement, 7> pop_up() const;
  void hand_over_to_remote();
  void open_remote();
  void tap_remote();
  void press_arrow();
  void hold_arrow(Sprite* arrow, std::string_view pressed_image);
  void position_target();
  void release_arrow();
  void ac_popup_close();

  std::size_t letter_index = 0;

  Tidying dust_task{*this, dust_plan()};
  Tidying clothes_task{*this, clothes_plan()};
  Scrubbing mop_task{*this, mop_plan()};
  Scrubbing duster_task{*this, duster_plan()};

  RemoteStep remote_step = RemoteStep::Waiting;
  /// Where the comfort bar will stand at the next tick.
  float comfort_goal = 0;
  SoundLoop arrow_sound{"targetDetected.mp3"};
};

}  // namespace quillobar

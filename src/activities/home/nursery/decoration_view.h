/*
 * Ties the nursery's nodes, jobs and catalogue together in one scene. Layout is a base and so is
 * built before the members, which lets their initialisers call the plan methods and read its
 * nodes. The members are built in the order of declaration, and that order counts: it also decides
 * the order in which their nodes are added.
 */
#pragma once

#include "activities/common/activity.h"
#include "activities/common/catalogue.h"
#include "activities/home/nursery/layout.h"
#include "activities/home/scrubbing.h"
#include "activities/home/tidying.h"

namespace quillobar {

/// Level 5, the nursery: clear away litter and toys, straighten the picture, scrub and mop the
/// floor, and then choose a new curtain, cradle, wall and floor.
class decoration_view final : public Activity, private nursery::Layout {
 public:
  static ScenePtr createScene() { return make_scene<decoration_view>(); }
  decoration_view();

 private:
  void press_despite_lock() override;
  void press() override;
  void drag() override;
  void release() override;

  // clean_up.cpp
  Tidying::Plan litter_plan();
  Tidying::Plan toys_plan();
  Scrubbing::Plan stains_plan();
  Scrubbing::Plan puddles_plan();
  Bin toy_basket() const { return {bascket_b, bascket_f}; }
  void dustbin_go();
  void open_toys();
  void toy_go();
  void open_frame();
  void straighten_frame();
  void setParticlesPos(Vec2 position);
  void open_puddles();

  // decorating.cpp
  Catalogue make_catalogue();
  void open_decorating();
  void dress_up_btn_come();
  void pick_curtain(int item);
  void pick_cradle(int item);
  void pick_wall(int item);
  void pick_floor(int item);
  void texture_change_curtain();
  void texture_change_wall();
  void texture_change_floor();
  void change(Sprite* part, std::string_view image);
  void offer_done_button();
  void tap_done_button();
  // Schedules and calls made through this class reach this version, which ends by calling the one
  // in Activity.
  void end_particle();

  // Its initialiser reads only Layout's nodes. The pick handlers use Close_Button, which is
  // declared below, but they run only once the scene is built.
  Catalogue catalogue = make_catalogue();
  Sprite* Close_Button =
      add_sprite("Close_Button.png", {622.4, 700.4}, {.z = 10, .scale = 0.5, .visible = false});
  // Has to stand before the scrubbing tasks, because their plans copy this pointer while the tasks
  // are being built.
  Sprite* probe = add_sprite("CloseNormal.png", {526.4, 96}, {.scale = 0.7, .visible = false});

  Tidying litter_task{*this, litter_plan()};
  Tidying toys_task{*this, toys_plan()};
  // True only between open_frame and the tap that hits the frame.
  bool frame_awaits_tap = false;
  Scrubbing stains_task{*this, stains_plan()};
  Scrubbing puddles_task{*this, puddles_plan()};
};

}  // namespace quillobar

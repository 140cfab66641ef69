/*
 * Declares the scene that takes the baby from oil to dressing up, with one step variable deciding
 * what a touch means. Each tool has a Take step and a Carry step, and the catalogue takes over the
 * presses in DressUp. The members build on one another and on the sprites of Layout, so their
 * order matters: Activity is constructed first, then Layout adds its nodes to it, and the tools,
 * the rubbing and the catalogue follow.
 */
#pragma once

#include "activities/common/activity.h"
#include "activities/common/catalogue.h"
#include "activities/common/rubbing.h"
#include "activities/newborn/baby_care/layout.h"

namespace quillobar {

/// The second half of level 4, the baby's care: oil, a diaper, powder and a cloth, and then clips,
/// hats and outfits to dress it in for as long as the player likes.
class baby_view final : public Activity, private baby_care::Layout {
 public:
  static ScenePtr createScene() { return make_scene<baby_view>(); }
  baby_view();

 private:
  // A press acts in the Take steps and in DressUp, drags and releases in the Carry steps. Waiting
  // has no handler in any of the three.
  enum class Step {
    TakeOil,
    CarryOil,
    TakeDiaper,
    CarryDiaper,
    TakePowder,
    CarryPowder,
    TakeCloth,
    CarryCloth,
    DressUp,
    Waiting,
  };

  void press_despite_lock() override;
  void press() override;
  void drag() override;
  void release() override;

  // care.cpp
  void take_oil();
  void drag_oil();
  void finish_spot(const Sprite& spot);
  void release_oil();
  void open_diaper();
  void take_diaper();
  void drag_diaper();
  void release_diaper();
  void open_powder();
  void take_powder();
  void drag_powder();
  void powder_spot(std::size_t spot);
  void shake_powder();
  void finish_powder();
  void release_powder();
  void hide_rings();
  void open_cloth();
  void take_cloth();
  void drag_cloth();
  void release_cloth();

  // dress_up.cpp
  std::vector<Catalogue::Category> categories();
  void decoration_come();
  void pick_clip(const Catalogue::Pick& pick);
  void pick_hat(const Catalogue::Pick& pick);
  void pick_outfit(const Catalogue::Pick& pick);
  void fly_to_baby(Sprite* copy, Vec2 from, Vec2 to, float scale);
  void clip_texture_change();
  void cap_texture_change();
  void offer_next_button();
  void tap_next_button();

  Step step = Step::TakeOil;
  int powder_count = 0;

  // Declared before the tool that receives its address, so it is also destroyed after that tool.
  SoundLoop oil_sound{"zel_rubbing_cream.mp3"};
  const Tool oil{oil_bottle_use, baby_care::kOilHome, baby_care::kOilToBaby, oil_bottle_panel,
                 &oil_sound};
  const Tool diaper{daipar, baby_care::kDiaperHome, baby_care::kDiaperToBaby, daipar_panel};
  const Tool powder{powde_use, baby_care::kPowderHome, baby_care::kPowderToBaby, powder_panel};
  const Tool folded_cloth{cloth_tool_panel, baby_care::kClothHome, baby_care::kClothToBaby};

  // Uses oil, which must therefore be declared above it. A spot that starts at opacity 0 needs 240
  // / 2 = 120 steps to be done, and finish_spot() is then called for it.
  const Rubbing massage{.tool = oil,
                        .targets = {drop.begin(), drop.end()},
                        .opacity_step = 2,
                        .done_at = 240,
                        .bar = progress.bar,
                        .percent_step = 0.28,
                        .on_target_done = [this](const Sprite& spot) { finish_spot(spot); }};

  // categories() runs while the object is still being constructed. The members declared below,
  // next_btn and probe, are not set at that time, so it must not read them.
  Catalogue catalogue{*this, baby_care::kCatalogue, decoration_panel_right, categories()};
  Sprite* next_btn =
      add_sprite("next_btn.png", {245, 941}, {.z = 10, .scale = 0.5, .visible = false});
  Sprite* probe = add_sprite("CloseNormal.png", {711.6, 863.55}, kHidden);
};

}  // namespace quillobar

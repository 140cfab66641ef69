#pragma once

#include "activities/common/activity.h"
#include "activities/common/rubbing.h"
#include "activities/mother/mom_bath/layout.h"

namespace quillobar {

/// Level 6, the mother's bath: fill the tub and strew flowers, give her a face mask and rinse it,
/// wash her hair, and steam her face.
class mom_bath_view final : public Activity, private mom_bath::Layout {
 public:
  static ScenePtr createScene() { return make_scene<mom_bath_view>(); }
  mom_bath_view();

 private:
  enum class IntroPhase { TapClosed, WaterRunning, TakeFlowers, CarryFlowers, Over };
  enum class ToolStep { Waiting, Take, Hold };
  /// The way that the hint hand shows when a tool is offered.
  enum class HintWay { ToTheTool, AsLastSet };
  using Work = void (mom_bath_view::*)();

  void press_despite_lock() override;
  void press() override;
  void drag() override;
  void release() override;

  // tools.cpp
  void offer(const Tool& next_tool, Work its_work, Seconds hint_delay,
             HintWay way = HintWay::ToTheTool);
  bool catch_hold_of(const Tool& wanted);
  void take_tool();
  void drag_tool();
  void release_tool();
  void end_work();
  void end_rubbing(const Sprite* target);
  void bring_bar_in(Seconds delay = 1s, Ease ease = Ease::Linear) const;
  void send_bar_out(Seconds delay = 0.5s) const;

  // running_the_bath.cpp
  void open_tap();
  void close_tap();
  void open_flowers();
  void take_flowers();
  void drag_flowers();
  void release_flowers();

  // face_care.cpp
  void open_mask();
  void brush_mask();
  void open_mask_rinse();
  void rinse_mask();
  void open_steamer();
  void steam_face();
  void finish();

  // hair_wash.cpp
  void open_wetting();
  void wet_hair();
  void open_shampoo();
  void aim_shampoo();
  void pour_shampoo();
  void open_lather();
  void lather_hair();
  void open_lather_rinse();
  void rinse_lather();
  void end_bubbles(Seconds bar_delay);

  IntroPhase intro_phase = IntroPhase::TapClosed;
  ToolStep tool_step = ToolStep::Waiting;
  /// The present task's tool, and what each move of it does. Once the work is done that is
  /// nothing, though the tool can be played with until the next one is offered.
  const Tool* tool = nullptr;
  Work work = nullptr;

  SoundLoop water_sound{"tap_water_sound.mp3"};
  SoundLoop brush_sound{"broom1.mp3"};
  SoundLoop shower_sound{"shower_new_1.mp3"};
  SoundLoop soap_sound{"rubbing_soap.mp3"};
  SoundLoop steam_sound{"VKQSteam.mp3"};

  Tool shower_with(const HintPath& hint) {
    return {shower, mom_bath::kShowerHome, hint, shower_panel, &shower_sound, shower_spray};
  }
  const Tool flowers_tool{flower_panel, mom_bath::kFlowersHome, mom_bath::kFlowersToWater};
  const Tool brush_tool{mask_brush, mom_bath::kBrushHome, mom_bath::kBrushToFace, mask_brush_panel,
                        &brush_sound};
  const Tool face_shower = shower_with(mom_bath::kShowerToFace);
  const Tool hair_shower = shower_with(mom_bath::kShowerToHair);
  const Tool shampoo_tool{shampoo_bottle, mom_bath::kShampooHome, mom_bath::kShampooToHead,
                          shampoo_panel};
  const Tool soap_tool{soap_hand, mom_bath::kSoapHandHome, mom_bath::kSoapHandToHead, nullptr,
                       &soap_sound};
  const Tool lather_shower = shower_with(mom_bath::kShowerToLather);
  const Tool steamer_tool{steamer,       mom_bath::kSteamerHome, mom_bath::kSteamerToFace,
                          steamer_panel, &steam_sound,           steam};

  // Tool, targets, opacity a move, done at, bar, percent a move. The first three end on the 238th
  // move, as the bar passes 95 %.
  const Rubbing brushing{brush_tool, {face_mask}, 1, 238, progress.bar, 0.4};
  const Rubbing mask_rinsing{face_shower, {face_mask}, -1, 17, progress.bar, 0.4};
  const Rubbing wetting{hair_shower, {hair_water}, 1, 238, progress.bar, 0.4};
  const Rubbing lathering{soap_tool, {bubbles.begin(), bubbles.end()},       3, 200, progress.bar,
                          0.05,      [this](Sprite&) { soap_sound.pause(); }};
  const Rubbing lather_rinsing{
      lather_shower, {bubbles.begin(), bubbles.end()}, -3, 60, progress.bar, 0.05};
};

}  // namespace quillobar

#pragma once

#include "activities/common/activity.h"
#include "activities/common/rubbing.h"
#include "activities/newborn/baby_bath/layout.h"

namespace quillobar {

/// The first half of level 4, the baby's bath: wet, lather, rinse and dry. Its own next button
/// leads on to the baby's care.
class bath_view final : public Activity, private baby_bath::Layout {
 public:
  static ScenePtr createScene() { return make_scene<bath_view>(); }
  bath_view();

 private:
  /// Every task goes from TakeTool to Rub, and back if the tool is let go.
  enum class Step { TakeTool, Rub, Waiting, TapNext };

  void press() override;
  void drag() override;
  void release() override;

  void baby_sound();
  void open_next_button();
  /// Takes the place of the usual finale, since the level is not over.
  void end_particle();
  void tap_next_button();
  void next_view();

  // washing.cpp
  void take_tool();
  void release_tool();
  Rect move_shower();
  void wet();
  void lather();
  void rinse();
  void dry();
  void sparkle_on_baby();
  void sparkle_on_drop(const Sprite& drop);
  void finish_task(void (bath_view::*open_next)());
  void open_task(const Rubbing& next);
  void open_lathering() { open_task(lathering); }
  void open_rinsing() { open_task(rinsing); }
  void open_drying() { open_task(drying); }

  SoundLoop shower_sound{"shower_new_1.mp3"};
  SoundLoop soap_sound{"rubbing_soap.mp3"};
  SoundLoop towel_sound{"towel.mp3"};

  const Tool shower{.sprite = Shower_use,
                    .home = baby_bath::kShowerHome,
                    .hint = baby_bath::kShowerToBaby,
                    .panel = Shower_panel,
                    .sound = &shower_sound,
                    .effect = shower_spray};
  const Tool soap{.sprite = shop,
                  .home = baby_bath::kSoapHome,
                  .hint = baby_bath::kSoapToBaby,
                  .sound = &soap_sound,
                  .effect = soap_lather};
  const Tool towel{.sprite = bath_towel_use,
                   .home = baby_bath::kTowelHome,
                   .hint = baby_bath::kTowelToBaby,
                   .panel = bath_towel,
                   .sound = &towel_sound};

  const std::vector<Sprite*> drops{beach_Spray_drop.begin(), beach_Spray_drop.end()};
  const std::vector<Sprite*> bubbles{babble.begin(), babble.end()};

  // clang-format off
  //                      tool    targets  step  done at  bar           percent
  const Rubbing wetting  {shower, drops,   +1,   240,     progress.bar, 0.08};
  const Rubbing lathering{soap,   bubbles, +2,   240,     progress.bar, 0.05};
  const Rubbing rinsing  {shower, bubbles, -2,   20,      progress.bar, 0.05};
  const Rubbing drying   {towel,  drops,   -1,   20,      progress.bar, 0.08,
                          [this](const Sprite& drop) { sparkle_on_drop(drop); }};
  // clang-format on

  Step step = Step::TakeTool;
  const Rubbing* task = &wetting;
};

}  // namespace quillobar

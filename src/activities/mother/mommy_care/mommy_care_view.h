#pragma once

#include <span>

#include "activities/common/activity.h"
#include "activities/mother/mommy_care/close_up.h"
#include "activities/mother/mommy_care/layout.h"

namespace quillobar {

/// Level 7, caring for the mother: cream for her leg, a fruit salad, a juice, and music for the
/// baby.
class mommy_care_view final : public Activity, private mommy_care::Layout {
 public:
  static ScenePtr createScene() { return make_scene<mommy_care_view>(); }
  mommy_care_view();

 private:
  using Fruit = mommy_care::Fruit;

  enum class CreamStep { Waiting, TapTube, TakeHand, Rub };
  enum class SaladStep {
    Waiting,
    TapBowl,
    TakeFruit,
    CarryFruit,
    TakeKnife,
    CarryKnife,
    TakePieces,
    CarryPieces,
    TakeBite,
    CarryBite
  };
  enum class JuiceStep {
    Waiting,
    TapGlass,
    CapOff,
    TakeFruit,
    CarryFruit,
    TakeJug,
    CarryJug,
    CapOn,
    SwitchOn,
    TakeGlass,
    CarryGlass
  };
  enum class HeadphoneStep { Waiting, Take, Carry };

  void press() override;
  void drag() override;
  void release() override;

  void random_sound();
  void eat_random_sound();
  void laugh();
  void setParticlesPos(Vec2 position);
  /// setParticlesPos() as a step of a sequence.
  Action sparkle(Vec2 position);

  // foot_cream.cpp
  void open_leg_view();
  void take_cream_hand();
  void rub_cream();
  void release_cream_hand();
  void end_cream();
  void close_leg_view();

  // orders.cpp
  static void show_order(const mommy_care::Order& order, std::span<Sprite* const> fruits,
                         std::span<Sprite* const> pictures, const std::array<Vec2, 3>& slots,
                         mommy_care::CloseUp& view);
  std::optional<Fruit> take_wanted_fruit(std::span<Sprite* const> fruits);

  // salad.cpp
  void open_salad();
  void tap_bowl();
  void random_object_come();
  void take_salad_fruit();
  void drag_salad_fruit();
  void release_salad_fruit();
  void take_knife();
  void drag_knife();
  void release_knife();
  void chop();
  void offer_pieces();
  void take_pieces();
  void bring_pieces_to_finger();
  void drag_pieces();
  void release_pieces();
  void end_salad_fruit();
  /// Only the first fruit's way to the bowl is shown.
  void guide_first_fruit(Seconds delay, const HintPath& path);

  // feeding.cpp
  void open_feeding();
  void take_bite();
  void drag_bite();
  void release_bite();
  void end_feeding();
  void eat_touch_manage() { eat_lock = false; }

  // juice.cpp
  void open_juice();
  void tap_glass();
  void random_juice_come();
  void take_cap_off();
  void put_cap_on();
  void flip_cap(Vec2 position);
  void take_juice_fruit();
  void drag_juice_fruit();
  void release_juice_fruit();
  void take_jug();
  void drag_jug();
  void release_jug();
  void switch_mixer_on();
  void juice_popup_close();
  void take_glass();
  void drag_glass();
  void release_glass();

  // headphones.cpp
  void open_headphones();
  void take_headphones();
  void drag_headphones();
  void release_headphones();
  void finish();

  CreamStep cream_step = CreamStep::TapTube;
  SaladStep salad_state = SaladStep::Waiting;
  JuiceStep juice_step = JuiceStep::Waiting;
  HeadphoneStep headphone_step = HeadphoneStep::Waiting;

  int cream_hits = 0;

  mommy_care::CloseUp salad_view;
  mommy_care::Order salad_order{};
  HintPath first_fruit_hint;
  Fruit salad_fruit = mommy_care::kMango;
  Vec2 salad_fruit_home;
  /// The pieces of the fruit that was cut last, and their hidden twins in the salad bowl.
  std::vector<Sprite*> board_pieces;
  std::vector<Sprite*> mixed_pieces;
  int bowl_drops = 0;

  /// The pieces that she is fed, in the order in which a touch tries them.
  std::vector<Sprite*> bites;
  Sprite* held_bite = nullptr;
  Vec2 piece_home;
  int fed_count = 0;
  bool eat_lock = false;

  mommy_care::CloseUp juice_view;
  Fruit juice_fruit = mommy_care::kMango;
  Vec2 juice_fruit_home;
  int jar_fruit_count = 0;

  SoundLoop headphone_sound{"baby_headphone.mp3"};

  const Tool jug_tool{jug, mommy_care::kJugHome, mommy_care::kJugToJar, jug_panel};
  const Tool glass_tool{juice_glass, mommy_care::kGlassHome, mommy_care::kGlassToMouth};
  const Tool headphone_tool{headphone_thumb, mommy_care::kHeadphonesHome,
                            mommy_care::kHeadphonesToBelly};
};

}  // namespace quillobar

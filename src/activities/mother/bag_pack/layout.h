/*
 * Builds the scene of the hospital bag and keeps the coordinates that its tasks share. Layout adds
 * its nodes through default member initialisers, so constructing it fills the layer, and the
 * pointers it keeps are what the tasks work on. Homes are named constants because sprites, tools
 * and animations use them alike. Several nodes start hidden or at scale 0 until a task brings them
 * out.
 */
#pragma once

#include "activities/common/tool.h"
#include "engine/scene/particles.h"

namespace quillobar::bag_pack {

inline constexpr Vec2 kPhoneHome{644.4, 178.5};
inline constexpr Vec2 kDressHome{200.4, 411};
inline constexpr Vec2 kMaskHome{705.6, 71.2};
inline constexpr Vec2 kGlassHome{732, 201.9};

inline constexpr std::array<Vec2, 3> kShelves{{{572.4, 912.2}, {571.2, 810.4}, {568.8, 703.1}}};
/// 9, 1, 1 again, and the call key.
inline constexpr std::array<Vec2, 4> kKeys{
    {{490.8, 220.8}, {306, 389.4}, {306, 389.4}, {409.2, 467.8}}};
// random_particle() draws its index from the size of this array and uses it on items, so the two
// have to keep the same length.
inline constexpr std::array<Vec2, 9> kItems{{{84, 110.9},
                                             {543.6, 759},
                                             {543.6, 188.4},
                                             {608.4, 958.2},
                                             {564, 878},
                                             {535.2, 376.8},
                                             {511.2, 957.3},
                                             {745.2, 279.4},
                                             {72, 243.4}}};

/// The nodes of the scene, added in this order.
struct Layout {
  // Stays first: members are initialised from top to bottom, and the lines below add to layer.
  Node& layer;

  Sprite* background = layer.add_sprite("bag_view_bg.png", kCentre);
  Sprite* mother = layer.add_sprite("bag_view_char.png", {303.6, 461.5});
  Sprite* eye_white = layer.add_sprite("bag_view_eyewhite.png", {241.2, 724.7}, {.scale = 0.23});
  Sprite* eye_ball = layer.add_sprite("bag_view_eye.png", {241.2, 722.9}, {.scale = 0.23});
  Sprite* mother_main = layer.add_sprite("bag_view_main_cha.png", {298.8, 466});
  Sprite* dress_on = layer.add_sprite("dress_use.png", {316.8, 504.8}, kHidden);
  Sprite* eye_lash = layer.add_sprite("bag_view_eyelesh.png", {241.2, 724.7}, {.scale = 0.21});
  Sprite* hair = layer.add_sprite("bag_view_hair.png", {296.4, 492.2}, {.scale = 0.9});
  Sprite* mother_piece = layer.add_sprite("bag_view_char_pice.png", {303.6, 461.5});
  Sprite* mother_hand = layer.add_sprite("bag_view_hand_1.png", {298.8, 466});
  std::array<Sprite*, 3> shelves = add_sprites(layer, "bag_view_self_%d.png", kShelves);
  Sprite* table = layer.add_sprite("tabel.png", {608.4, 132.5});

  // The phone call
  static constexpr Look kHiddenCloseUp{.z = 4, .visible = false};
  Sprite* phone_panel = layer.add_sprite("phone_panel.png", kPhoneHome);
  Sprite* dim_backdrop = layer.add_sprite("trans_bg.png", kCentre, kHiddenCloseUp);
  // Starts at scale 0 instead of hidden: zoom_to brings it up to 1 and later back to 0, with no
  // show() needed.
  Sprite* phone = layer.add_sprite("phone.png", kPhoneHome, {.z = 4, .scale = 0});
  Sprite* dial_9 = layer.add_sprite("9.png", {501.6, 643.6}, kHiddenCloseUp);
  Sprite* dial_1 = layer.add_sprite("1.png", {412.8, 645.4}, kHiddenCloseUp);
  Sprite* dial_1b = layer.add_sprite("1_.png", {399.6, 644.5}, kHiddenCloseUp);
  // Two of these targets lie at the same spot, (306, 389.4), for the two presses of 1. Once one is
  // marked Held, a touch there finds the other.
  std::array<Sprite*, 4> key_targets = add_sprites(layer, "CloseNormal.png", kKeys, kHiddenCloseUp);

  // Packing
  Sprite* bag = layer.add_sprite("Bag.png", {664.8, 383.1});
  std::array<Sprite*, 9> items = add_sprites(layer, "bag_item_%d.png", kItems);
  Particles* indicator = layer.add<Particles>({}, {.z = 10, .scale = 0.8, .visible = false},
                                              "indication_particle.plist", kEndless);
  // The z of 2 leaves room on both sides: a carried item gets 3 and passes in front, a dropped one
  // gets 1 and falls behind.
  Sprite* bag_front = layer.add_sprite("Bag-Front-Part.png", {664.8, 383.1}, {.z = 2});
  // Stays hidden while packing: its box alone marks where a carried item counts as packed.
  Sprite* drop_zone = layer.add_sprite("CloseNormal.png", {680.4, 503.9}, kHidden);

  // Getting her ready
  Sprite* dress_panel = layer.add_sprite("dress_panel.png", kDressHome);
  Sprite* mask_panel = layer.add_sprite("mask_panel.png", kMaskHome);
  Sprite* mask = layer.add_sprite("mask_use.png", kMaskHome, kHidden);
  Sprite* water_jar = layer.add_sprite("jar_water.png", {670.8, 265});
  Sprite* glass = layer.add_sprite("glassFront.png", kGlassHome);
};

// The hint hand's ways. A task sets the next task's path as it ends.
inline constexpr HintPath kItemToBag{{514.8, 854.5}, {619.2, 448.9}};
// The paths start near the homes above, as (132, 399.3) does for the dress at (200.4, 411). Moving
// a home calls for moving its path.
inline constexpr HintPath kDressToMother{{132, 399.3}, {296.4, 524.6}};
inline constexpr HintPath kGlassToMouth{{682.8, 182.1}, {253.2, 517.4}};
inline constexpr HintPath kMaskToFace{{654, 105.5}, {178.8, 669.7}};

}  // namespace quillobar::bag_pack

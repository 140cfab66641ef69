/*
 * Builds the picture of the bath and holds the places that its tasks share. Each member of Layout
 * adds its node to the layer as it is initialised, so constructing the struct sets up the whole
 * scene, in the order of the members. The home positions serve both the sprites here and the tools
 * made from them, which keeps a tool's starting place and its way back the same. The hint paths
 * run from near a tool to where it is used.
 */
#pragma once

#include "activities/common/meter.h"
#include "activities/common/tool.h"
#include "engine/scene/particles.h"

namespace quillobar::mom_bath {

inline constexpr Vec2 kFlowersHome{672, 624.7};
inline constexpr Vec2 kBrushHome{595.2, 933};
inline constexpr Vec2 kShowerHome{729.6, 886.1};
inline constexpr Vec2 kShampooHome{584.4, 807.7};
inline constexpr float kShampooTilt = -35;
// It has the same x as kDropOnHair and lies 28 above it, so the drop falls straight down.
inline constexpr Vec2 kDropAtNozzle{319.2, 889.7};
inline constexpr Vec2 kSoapHandHome{75.6, 71.2};
// This is 200 to the left of the hand's home, and the negative x puts it past the left edge. The
// hand starts here and comes back after the lather.
inline constexpr Vec2 kSoapHandAway{-124.4, 71.2};
inline constexpr Vec2 kSteamerHome{712.8, 815.8};

/// From the finger to where the shower's water comes out.
inline constexpr Vec2 kShowerRose{0, 110};

// The count of 25 is repeated in the type of Layout::bubbles, so the two have to change together.
inline constexpr std::array<Vec2, 25> kBubbles{
    {{232.8, 716.6}, {231.6, 756.3}, {238.8, 794.1}, {256.8, 820.3}, {264, 856.3},
     {300, 861.7},   {302.4, 832},   {338.4, 878},   {339.6, 836.5}, {334.8, 806.8},
     {369.6, 784.2}, {381.6, 821.2}, {382.8, 851.8}, {410.4, 805},   {402, 760.8},
     {411.6, 724.7}, {381.6, 693.2}, {361.2, 658},   {358.8, 621.1}, {399.6, 605.7},
     {430.8, 625.6}, {411.6, 652.6}, {386.4, 638.2}, {415.2, 686.9}, {351.6, 869.9}}};

/// The nodes of the scene, added in this order.
struct Layout {
  // It has to stay the first member: members are initialised in the order they are declared, and
  // the initialisers below use it.
  Node& layer;

  Sprite* background = layer.add_sprite("mommy_bath_bg.png", kCentre);
  Sprite* bath_back = layer.add_sprite("bathBack.png", {374.4, 515.2});
  Sprite* tap_closed = layer.add_sprite("nul_down.png", {94.8, 538.6});
  Sprite* tap_open = layer.add_sprite("nul_up.png", {94.8, 543.5}, kHidden);
  Sprite* eye_white = layer.add_sprite("mommy_bath_eyewhite.png", {314.4, 750}, {.scale = 0.32});
  Sprite* eye_ball = layer.add_sprite("mommy_bath_eye.png", {313.2, 749.1}, {.scale = 0.35});
  Sprite* mother = layer.add_sprite("mommy_bath_char.png", {447.6, 375.9});
  Sprite* eye_lash = layer.add_sprite("mommy_bath_eyelash.png", {314.4, 750.9}, {.scale = 0.32});
  Sprite* hair = layer.add_sprite("mommy_bath_hair.png", {328.8, 715.7});
  // Wetting raises this opacity from 0, and rinsing the lather brings it back down.
  Sprite* hair_water =
      layer.add_sprite("hair_water.png", {331.2, 713.9}, {.scale = 1.1, .opacity = 0});

  // Running the bath
  Sprite* bath_water =
      layer.add_sprite("bath_water.png", {152.4, 384}, {.scale = 0, .anchor = {0.2, 0.5}});
  Sprite* bath_flowers =
      layer.add_sprite("mom_bath_flower.png", {398.4, 388.5}, {.anchor = {0.5, 0.1}, .opacity = 0});
  Particles* tap_stream =
      layer.add<Particles>({145.2, 549}, {.z = 10, .visible = false}, "water_tap.plist");
  Sprite* bath_front = layer.add_sprite("bathFront.png", {384, 222});
  Sprite* flower_panel = layer.add_sprite("flower_panel.png", kFlowersHome);

  // The tools, and what they put on her
  Sprite* mask_brush_panel = layer.add_sprite("mask_brush_panel.png", kBrushHome);
  // steam_face tests the steamer against this box, so moving or resizing the mask also moves the
  // place where steam counts.
  Sprite* face_mask = layer.add_sprite("mask.png", {314.4, 740.1}, {.opacity = 0});
  Sprite* mask_brush = layer.add_sprite("mask_brush_use.png", kBrushHome, kHidden);
  // One panel and one shower sprite serve the three shower tools, which differ only in their hint
  // paths.
  Sprite* shower_panel = layer.add_sprite("mom_bath_shower_panel.png", {716.4, 940.2});
  Sprite* shampoo_panel = layer.add_sprite("shampoo_bootle_panel.png", kShampooHome);
  Sprite* shampoo_bottle =
      layer.add_sprite("shampoo_bootle_use.png", kShampooHome, {.rotation = kShampooTilt});
  // The drop is both hidden and at opacity 0, so each round of the drip first makes it appear and
  // then fades it in.
  Sprite* shampoo_drop =
      layer.add_sprite("oil_bottle.png", kDropAtNozzle, {.opacity = 0, .visible = false});
  std::array<Sprite*, 25> bubbles = add_sprites(layer, "bubbleSpa.png", kBubbles, {.opacity = 0});
  Sprite* soap_hand = layer.add_sprite("hand_2.png", kSoapHandAway);
  Sprite* steamer_panel = layer.add_sprite("steamer_panel.png", kSteamerHome);
  Sprite* steamer = layer.add_sprite("steamer_use.png", kSteamerHome, {.z = 5, .visible = false});
  // The steam is a child of the steamer and moves with it. Its position is relative to the
  // steamer, which has to be declared first because this initialiser uses the pointer.
  Particles* steam =
      steamer->add<Particles>({52.8, 137}, {.z = 4, .visible = false}, "VKQSteamPar.plist");
  // The anchor is not the middle of the picture, so its home differs from the position of
  // shower_panel.
  Sprite* shower = layer.add_sprite("mommy_bath_shower_use.png", kShowerHome,
                                    {.z = 5, .anchor = {0.6, 0.8}, .visible = false});
  Particles* shower_spray =
      shower->add<Particles>({66, 714.8}, {.z = 4, .visible = false}, "Shower_2.plist");

  // The bar starts below the screen, at a negative y, and bring_bar_in fetches it for the tasks
  // that show it.
  Meter progress = Meter::wide(layer, {392.4, -60.3});
  // This sprite is hidden because only its box matters: reach uses it for the spot, offset from
  // the finger, where the brush or the water works.
  Sprite* probe = layer.add_sprite("CloseNormal.png", {711.6, 863.5}, kHidden);
};

// The hint hand's ways.
inline constexpr HintPath kFlowersToWater{{607.2, 604.8}, {376.8, 402.9}};
inline constexpr HintPath kBrushToFace{{525.6, 923}, {235.2, 697.7}};
inline constexpr HintPath kShowerToFace{{645.6, 922.1}, {230.4, 694.1}};
inline constexpr HintPath kShowerToHair{{668.4, 917.6}, {276, 832}};
inline constexpr HintPath kShampooToHead{{534, 787.8}, {248.4, 848.2}};
inline constexpr HintPath kSoapHandToHead{{33.6, 26.1}, {232.8, 832.9}};
inline constexpr HintPath kShowerToLather{{655.2, 923}, {242.4, 832.9}};
inline constexpr HintPath kSteamerToFace{{656.4, 771.6}, {228, 692.3}};

}  // namespace quillobar::mom_bath

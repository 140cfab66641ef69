/*
 * Places the nodes of the living room and keeps the pointers through which the scene moves them.
 * The view inherits Layout and passes itself as the layer, so all of these nodes exist before the
 * view's own members, whose plans read them. What is needed later starts beyond the screen, hidden
 * or at scale 0, and the job that needs it brings it in. Several starting places are tied to
 * constants in cleaning.cpp and remote.cpp, so a change here may need one there.
 */
#pragma once

#include "activities/common/meter.h"
#include "engine/scene/label.h"
#include "engine/scene/particles.h"

namespace quillobar::living_room {

inline constexpr std::array<Vec2, 3> kDustySpots{{{163.2, 660.73}, {42, 548.06}, {357.6, 660.73}}};
inline constexpr std::array<Vec2, 3> kSpills{{{361.2, 495.77}, {663.6, 272.23}, {57.6, 329.92}}};
// Used twice below, for the litter and for its sparkles, so that the sparkle at an index lies on
// the litter with the same index. kClothes serves the clothes in the same way.
inline constexpr std::array<Vec2, 8> kDust{{{660, 281.24},
                                            {292.8, 448.9},
                                            {553.2, 320.9},
                                            {427.2, 70.31},
                                            {266.4, 283.94},
                                            {538.8, 510.2},
                                            {79.2, 374.08},
                                            {676.8, 509.3}}};
inline constexpr std::array<Vec2, 4> kClothes{
    {{436.8, 374.99}, {109.2, 480.45}, {157.2, 637.3}, {670.8, 397.52}}};

/// Adds a hidden, endless sparkle at each position.
template <std::size_t Count>
std::array<Particles*, Count> add_indications(Node& layer, const std::array<Vec2, Count>& positions,
                                              float scale) {
  std::array<Particles*, Count> indications{};
  std::ranges::transform(positions, indications.begin(), [&](Vec2 position) {
    // z 10 keeps the sparkle above the items, which have no z of their own, and above the bins'
    // fronts at z 2.
    return layer.add<Particles>(position, {.z = 10, .scale = scale, .visible = false},
                                "indication_particle.plist", kEndless);
  });
  return indications;
}

/// The nodes of the scene, added in this order.
struct Layout {
  // Has to stay the first member: the initialisers below run in the order of declaration and all
  // add their nodes to it.
  Node& layer;

  Sprite* room_cleaning_bg = layer.add_sprite("room_cleaning_bg.png", kCentre);

  // The intro
  Sprite* trans_bg = layer.add_sprite("trans_bg.png", kCentre, {.z = 5});
  Sprite* room_cleaning_text_panel =
      layer.add_sprite("room_cleaning_text_panel.png", {451.2, 404.73}, {.z = 5});
  Sprite* room_cleaning_main_char =
      layer.add_sprite("room_cleaning_main_char.png", {218.4, 373.18}, {.z = 5});
  // Starts fully transparent; print_label then paints the letters in one by one.
  Label* intro_label = layer.add<Label>(
      {524.4, 354.25}, {.z = 5, .opacity = 0}, "Help me to clean my living room.",
      TextStyle{.font = kLabelFont, .size = 40, .colour = {0, 0, 0}, .box = Size{300, 200}});

  Sprite* ac = layer.add_sprite("ac.png", {454.8, 954.59});

  // The mess, and the bins for it
  Sprite* room_cleaning_dustbin_b =
      layer.add_sprite("room_cleaning_dustbin_b.png", {128.4, 177.58});
  // Far below the screen, as is the front half. open_clothes brings both up by 500.
  Sprite* room_cleaning_basket_B = layer.add_sprite("room_cleaning_basket_B.png", {598, -381.66});
  std::array<Sprite*, 3> room_cleaning_dusting =
      add_sprites(layer, "room_cleaning_dusting_%d.png", kDustySpots);
  std::array<Sprite*, 3> room_cleaning_water =
      add_sprites(layer, "room_cleaning_water_%d.png", kSpills);
  std::array<Sprite*, 8> room_cleaning_dust =
      add_sprites(layer, "room_cleaning_dust_%d.png", kDust);
  std::array<Particles*, 8> dust_indication = add_indications(layer, kDust, 0.6);
  std::array<Sprite*, 4> room_cleaning_cloth =
      add_sprites(layer, "room_cleaning_cloth_%d.png", kClothes);
  std::array<Particles*, 4> cloth_indication = add_indications(layer, kClothes, 1);
  // z 2 puts the front half over the litter, so that a piece going into the bin passes between
  // back and front.
  Sprite* room_cleaning_dustbin_F =
      layer.add_sprite("room_cleaning_dustbin_F.png", {127.2, 92.85}, {.z = 2});
  Sprite* room_cleaning_basket_F =
      layer.add_sprite("room_cleaning_basket_F.png", {598, -390.68}, {.z = 2});

  // The cleaning tools
  Sprite* mop = layer.add_sprite("mop.png", {1500, 140.62}, {.z = 3});
  Sprite* dust_remover = layer.add_sprite("dust_remover.png", {1500, 96.45}, {.z = 3});
  // A child of the duster, so its position is relative to the duster and it travels along with it.
  Particles* dirt_dust = dust_remover->add<Particles>(
      {109.2, 88.34}, {.z = 2, .scale = 0.6, .visible = false}, "Update_dirtDust.plist", kEndless);
  // One meter for both scrubbing jobs. It starts further out than kMeterExit, which is where it
  // goes after each job.
  Meter cleaning_meter = Meter::upright(layer, {1740.4, 740.96});

  // The remote in its plant basket, and its pop-up
  static constexpr Look kShrunk{.scale = 0};
  // The three parts stand 1000 to the right of their places in plant_basket(), for example 634.8 +
  // 1000 = 1634.8. Closing the pop-up sends them back by the same distance.
  Sprite* Plant_Basket_Back_Part = layer.add_sprite("Plant_Basket_Back_Part.png", {1634.8, 156.85});
  Sprite* remot_panel = layer.add_sprite("remot_panel.png", {1672, 206.42});
  Sprite* Plant_Basket_Front_Part =
      layer.add_sprite("Plant_Basket_Front_Part.png", {1634.8, 156.85});
  // Kept hidden and out of the way until tap_remote centres and shows it.
  Sprite* trans_bg_2 = layer.add_sprite("trans_bg.png", {2384, 2512}, kHidden);
  // The pop-up's parts wait at the centre with scale 0. tap_remote zooms them out to their places,
  // and ac_popup_close brings them back to this state.
  Sprite* ac_bg = layer.add_sprite("ac_bg.png", kCentre, kShrunk);
  Sprite* remot_use = layer.add_sprite("remot_use.png", kCentre, kShrunk);
  Sprite* arrow_left_M = layer.add_sprite("arrow_left_M.png", kCentre, kShrunk);
  Sprite* arrow_right_M = layer.add_sprite("arrow_right_M.png", kCentre, kShrunk);
  Sprite* cold = layer.add_sprite("cold.png", kCentre, kShrunk);
  Sprite* hot = layer.add_sprite("hot.png", kCentre, kShrunk);
  Meter comfort_meter = Meter::wide(layer, kCentre, 0);

  // Never shown by the scene itself; both scrubbing plans are given it.
  Sprite* probe =
      layer.add_sprite("CloseNormal.png", {526.42, 96}, {.scale = 0.7, .visible = false});
};

}  // namespace quillobar::living_room

/*
 * Places the nursery's nodes and keeps the pointers to them. The view passes itself in as the
 * layer, and the nodes are made as the base is built, before any task or the catalogue. The room
 * comes first, then the mess with its bins, the tools, and the buttons for decorating. Whatever
 * has its turn later waits beyond the screen or at scale 0.
 */
#pragma once

#include "activities/common/meter.h"
#include "engine/scene/particles.h"

namespace quillobar::nursery {

// The meter's starting place and also its exit in both scrubbing plans. It has the same height as
// kMeterPlace, so the meter slides in level, from x -100 to 23.4.
inline constexpr Vec2 kMeterParked{-100, 653.5};

inline constexpr std::array<Vec2, 3> kPuddles{{{92.4, 227.2}, {312, 177.6}, {498, 173.1}}};
inline constexpr std::array<Vec2, 3> kStains{{{213.6, 329}, {370.8, 368.7}, {552, 329}}};
inline constexpr std::array<Vec2, 8> kLitter{{{640.8, 201.9},
                                              {86.4, 517.4},
                                              {664.8, 392.1},
                                              {380.4, 208.2},
                                              {49.2, 457},
                                              {54, 82.9},
                                              {73.2, 369.6},
                                              {657.6, 512.9}}};
/// The last two stand on the shelf, and stay there.
inline constexpr std::array<Vec2, 8> kToys{{{710.4, 81.1},
                                            {699.6, 278.5},
                                            {741.6, 440.8},
                                            {734.4, 344.3},
                                            {81.6, 207.3},
                                            {57.6, 297.5},
                                            {519.6, 951.9},
                                            {654, 961.8}}};
// Has to match the split in kToys: the floor toys come first, because toys_plan takes the first
// six.
inline constexpr std::size_t kToysOnFloor = 6;

inline constexpr Vec2 kBelowScreen{374, -300};
// One entry for each button. Its length has to agree with the button array below and with kButtons
// in decorating.cpp.
inline constexpr std::array kButtonsParked{kBelowScreen, kBelowScreen, kBelowScreen, kBelowScreen};

/// The nodes of the scene up to the catalogue, added in this order.
struct Layout {
  // Must be declared first, as every initialiser below uses it.
  Node& layer;

  // The room. A preview grows over the part that it is about to replace.
  Sprite* decoration_bg = layer.add_sprite("decoration_bg.png", kCentre);
  Sprite* wall_use = layer.add_sprite("wall_use_8.png", {384, 774.3});
  // Has the place of wall_use, so that at full size it covers the wall exactly before the real
  // image is changed. The floor's preview does the same.
  Sprite* wall_preview = layer.add_sprite("wall_use_8.png", {384, 774.3}, {.scale = 0});
  Sprite* floor_use = layer.add_sprite("floor_use_8.png", {384, 266.8});
  Sprite* floor_preview = layer.add_sprite("floor_use_8.png", {384, 266.8}, {.scale = 0});
  Sprite* cradle_use = layer.add_sprite("cradle_use_8.png", {378, 609.4});
  Sprite* decoration_panel = layer.add_sprite("decoration_panel.png", {580.8, 914.9});
  Sprite* curtain_use = layer.add_sprite("curtain_use_8.png", {379.2, 604.8});
  // Anchored at the middle of its top edge, at y 1024, so it grows downwards like a curtain being
  // let down, while curtain_use is placed by its centre.
  Sprite* curtain_preview =
      layer.add_sprite("curtain_use_8.png", {376.8, 1024}, {.scale = 0, .anchor = {0.5, 1}});

  // The mess, and the bins for it
  std::array<Sprite*, 3> water = add_sprites(layer, "water_%d.png", kPuddles);
  Sprite* dustbin_b = layer.add_sprite("dustbin_b.png", {278.4, 171.3});
  // Both halves of the basket wait below the screen until open_toys brings them up by 500.
  Sprite* bascket_b = layer.add_sprite("bascket_b.png", {528, -411.7});
  std::array<Sprite*, 8> dust = add_sprites(layer, "dust_%d.png", kLitter);
  std::array<Sprite*, 8> toy = add_sprites(layer, "toy_%d.png", kToys);
  // z 2 lets litter disappear behind the front of the bin while it is still in front of the back.
  Sprite* dustbin_f = layer.add_sprite("dustbin_f.png", {277.2, 92.8}, {.z = 2});
  Sprite* bascket_f = layer.add_sprite("bascket_f.png", {528, -420.7}, {.z = 2});
  // The anchor lies near the upper left corner, so the frame tilts about that point, as if hung
  // from a nail, and swings back about it when straightened.
  Sprite* fream =
      layer.add_sprite("fream.png", {97.2, 949.2}, {.rotation = 20, .anchor = {0.2, 0.8}});
  std::array<Sprite*, 3> dust_floor = add_sprites(layer, "dust_floor_%d.png", kStains);

  // The cleaning tools
  Sprite* dust_remover = layer.add_sprite("dust_remover.png", {1500, 96.5}, {.z = 3});
  // Added to the duster and not to the layer, so it follows the duster without being moved itself.
  Particles* dirt_dust = dust_remover->add<Particles>(
      {109.2, 88.3}, {.z = 2, .scale = 0.6, .visible = false}, "Update_dirtDust.plist", kEndless);
  Sprite* mop = layer.add_sprite("mop.png", {1500, 140.6}, {.z = 3});
  Meter cleaning_meter = Meter::upright(layer, kMeterParked);

  // Decorating
  /// Curtain, cradle, wall and floor, from left to right.
  std::array<Sprite*, 4> button = add_sprites(layer, "button_%d.png", kButtonsParked, {.scale = 0});
  // The catalogue's panel, not to be confused with decoration_panel in the room. It starts 200 to
  // the left of the backdrop place in kCatalogue: 57.6 - 200 = -142.4.
  Sprite* decoration_panel_ =
      layer.add_sprite("decoration_panel_.png", {-142.4, 572.4}, {.scale = 0.8});
};

}  // namespace quillobar::nursery

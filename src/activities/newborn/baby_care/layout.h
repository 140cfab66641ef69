/*
 * Holds the places that the care and dress-up steps share, and builds the scene's nodes from them.
 * The nodes are added by the default initializers of Layout, so giving it a layer is enough to
 * create them, and the order of the members is the order of adding. Tools start at their home
 * places, with those whose turn comes later dimmed or off to the side. The catalogue's geometry
 * and the hint hand's paths are plain constants beside it.
 */
#pragma once

#include "activities/common/catalogue.h"
#include "activities/common/meter.h"

namespace quillobar::baby_care {

/// The opacity of a tool whose turn it is not.
inline constexpr int kDim = 150;

// Used by two panels in turn: panel_2 with the tools, then the decoration panel.
inline constexpr Vec2 kPanelHome{88.8, 560.68};
inline constexpr Vec2 kOilHome{72, 723.83};
inline constexpr Vec2 kDiaperHome{70.8, 555};
inline constexpr Vec2 kPowderHome{63.6, 398.42};
// The cloth panel is created at this height with x -929.2, so it comes in level over exactly 1000.
inline constexpr Vec2 kClothHome{70.8, 591.32};

/// Where the baby is oiled and then powdered.
inline constexpr std::array<Vec2, 3> kSpots{{{338.4, 358.76}, {423.6, 347.04}, {380.4, 306.48}}};
inline constexpr Vec2 kBody{394.8, 371.38};

/// The nodes of the scene up to the catalogue, added in this order.
struct Layout {
  // Must stay the first member: members are initialized in the order they are declared, and the
  // ones below use it.
  Node& layer;

  Sprite* baby_bg_2 = layer.add_sprite("baby_bg_2.png", kCentre);
  Sprite* baby_eyewhite = layer.add_sprite("baby_eyewhite.png", {382.8, 548.06});
  Sprite* eye_l = layer.add_sprite("eye_l.png", {312, 545.35});
  Sprite* eye_r = layer.add_sprite("eye_r.png", {456, 546.25});
  Sprite* baby = layer.add_sprite("baby.png", {386.4, 480.45});
  Sprite* baby_hair = layer.add_sprite("baby_hair.png", {388.8, 607.55});
  Sprite* baby_Eyeliner = layer.add_sprite("baby_Eyeliner.png", {384, 549.86});
  Sprite* flower = layer.add_sprite("flower.png", {393.6, 182.08});
  Sprite* panel_2 = layer.add_sprite("panel_2.png", kPanelHome);
  Sprite* cloth = layer.add_sprite("cloth.png", kBody, {.scale = 0.95, .visible = false});
  Sprite* cloth_use = layer.add_sprite("cloth_use_1.png", kBody, {.scale = 0.95, .visible = false});
  Sprite* decoration_panel_ = layer.add_sprite("decoration_panel_.png", {-423.2, 555.27});
  // The backdrop position in kCatalogue is at the same height, exactly 1000 to the left.
  Sprite* decoration_panel_right = layer.add_sprite("decoration_panel_.png", {1684, 555.27});

  // Care
  Sprite* oil_bottle_panel = layer.add_sprite("oil_bottle_panel.png", kOilHome);
  // Transparent rather than hidden, because the opacity carries the spot's state: 0 at the start,
  // 255 when oiled, 254 when powdered.
  std::array<Sprite*, 3> drop = add_sprites(layer, "drop.png", kSpots, {.opacity = 0});
  Sprite* oil_bottle_use = layer.add_sprite("oil_bottle_use.png", kOilHome, kHidden);
  // A child of the bottle with a position relative to it, so it follows when drag_oil() moves the
  // bottle.
  Sprite* oil_ues_ = oil_bottle_use->add_sprite("oil_ues_.png", {4.8, 4.51}, kHidden);
  Sprite* daipar_panel = layer.add_sprite("daipar_panel.png", kDiaperHome, {.opacity = kDim});
  Sprite* daipar = layer.add_sprite("daipar.png", {40.8, 555}, kHidden);
  Sprite* powder_panel = layer.add_sprite("powder_panel.png", kPowderHome, {.opacity = kDim});
  // Built from kSpots like the drops, since take_powder() pairs ring and drop by index.
  std::array<Sprite*, 3> redRing =
      add_sprites(layer, "redRing.png", kSpots, {.scale = 0.5, .visible = false});
  Sprite* powde_use = layer.add_sprite("powde_use.png", kPowderHome, kHidden);
  Meter progress = Meter::upright(layer, {744, 653.52});
  Sprite* cloth_tool_panel =
      layer.add_sprite("cloth_panel.png", {-929.2, 591.32}, {.scale = 0.8, .opacity = kDim});

  // Dress-up
  Sprite* clipart_use_fly = layer.add_sprite("clipart_use_1.png", kFarAway, kHidden);
  Sprite* hat_use_fly = layer.add_sprite("hat_use_1.png", kFarAway, kHidden);
  Sprite* clipart_use = layer.add_sprite("clipart_use_1.png", {284.4, 341.63}, kHidden);
  Sprite* hat_use = layer.add_sprite("hat_use_1.png", {385.2, 706.7}, kHidden);
  Sprite* clip_tab = layer.add_sprite("clipart_panel_1.png", {-425.6, 714.82});
  Sprite* hat_tab = layer.add_sprite("hat_panel_1.png", {-425.6, 580.51});
  Sprite* cloth_tab = layer.add_sprite("cloth_panel_1.png", {-419.6, 417.35});
};

// Four slots in one column at x 687.6, about 110 apart from top to bottom, with the arrows above
// and below them.
inline constexpr Catalogue::Design kCatalogue{
    .keys = "babyview_%d_%d",
    .slots = {{{687.6, 724.73}, {687.6, 614.76}, {687.6, 501.18}, {687.6, 390.31}}},
    .parked = {1200, 550},
    .arrow_down = {680.4, 303.77},
    .arrow_up = {680.4, 800},
    .backdrop = {684, 555.27}};

// The hint hand's ways.
inline constexpr HintPath kOilToBaby{{33.6, 729.24}, {357.6, 355.15}};
inline constexpr HintPath kDiaperToBaby{{60, 548.06}, {361.2, 275.83}};
inline constexpr HintPath kPowderToBaby{{31.2, 374.08}, {339.6, 379.49}};
inline constexpr HintPath kClothToBaby{{52.8, 580.51}, {358.8, 345.24}};

}  // namespace quillobar::baby_care

/*
 * Builds the picture of the bath and holds the positions that its view works with. Layout is
 * filled in by giving it just a layer: the default initializers then add the sprites, particles
 * and meter to that node one after another. Points on the baby are written for an unshifted baby
 * and pass through on_baby(), while those of the panel and the tools are used as they stand.
 */
#pragma once

#include "activities/common/meter.h"
#include "activities/common/tool.h"
#include "engine/scene/particles.h"

namespace quillobar::baby_bath {

/// The baby lies a little up and to the right in the tub, and so does all that is on it.
constexpr Vec2 on_baby(Vec2 point) { return point + Vec2{20, 60}; }

// Shifts a whole set at once. The array comes in by value, so the constants stay unshifted: the
// first of kDrops, {422.4, 570.59}, is placed at {442.4, 630.59}.
template <std::size_t Count>
constexpr std::array<Vec2, Count> on_baby(std::array<Vec2, Count> points) {
  for (Vec2& point : points) point = on_baby(point);
  return points;
}

inline constexpr Vec2 kShowerHome{117.6, 725.63};
inline constexpr Vec2 kSoapHome{70.8, 588};
inline constexpr Vec2 kTowelHome{62.4, 402.03};

inline constexpr std::array<Vec2, 5> kDrops{
    {{422.4, 570.59}, {366, 467.83}, {454.8, 416.45}, {381.6, 390.31}, {481.2, 480.45}}};
inline constexpr std::array<Vec2, 15> kBubbles{{{339.6, 596.73},
                                                {406.8, 632.79},
                                                {469.2, 603.94},
                                                {418.8, 574.2},
                                                {325.2, 476.85},
                                                {344.4, 412.85},
                                                {380.4, 338.03},
                                                {456, 338.03},
                                                {428.4, 400.23},
                                                {499.2, 412.85},
                                                {486, 470.54},
                                                {537.6, 534.54},
                                                {295.2, 540.85},
                                                {348, 295.66},
                                                {484.8, 293.86}}};

/// The nodes of the scene, added in this order.
struct Layout {
  // Must stay the first member, because members are initialized in the order of their declaration
  // and those below call it. The node has to be constructed already when a Layout is made.
  Node& layer;

  Sprite* bath_bg = layer.add_sprite("bath_bg.png", kCentre);
  Sprite* tab = layer.add_sprite("tab.png", {416.4, 480.45});
  Sprite* baby_eyewhite = layer.add_sprite("baby_eyewhite.png", on_baby({414, 545.35}));
  Sprite* eye_l = layer.add_sprite("eye_l.png", on_baby({342, 547.15}));
  Sprite* eye_r = layer.add_sprite("eye_r.png", on_baby({486, 546.25}));
  Sprite* baby = layer.add_sprite("baby.png", on_baby({416.4, 480.45}));
  Sprite* baby_hair = layer.add_sprite("baby_hair.png", on_baby({418.8, 607.55}));
  Sprite* baby_Eyeliner = layer.add_sprite("baby_Eyeliner.png", on_baby({414, 550.76}));
  Sprite* flower = layer.add_sprite("flower.png", on_baby({421.2, 178.48}));
  Sprite* water = layer.add_sprite("water.png", {429.6, 367.77});

  Sprite* panel_1 = layer.add_sprite("panel_1.png", {88.8, 560.68});
  Sprite* Shower_panel = layer.add_sprite("Shower_panel.png", {72, 723.83});
  Sprite* sop_stand = layer.add_sprite("sop_stand.png", {70.8, 555});

  // A drop's opacity is its wetness, and a bubble's its lather.
  std::array<Sprite*, 5> beach_Spray_drop =
      add_sprites(layer, "beach_Spray_drop.png", on_baby(kDrops), {.opacity = 0});
  // Lathering raises these opacities by steps of 2 towards 240 and rinsing lowers them by steps of
  // 2 towards 20, so the same sprites serve both tasks.
  std::array<Sprite*, 15> babble =
      add_sprites(layer, "babble.png", on_baby(kBubbles), {.opacity = 0});

  Sprite* bath_towel = layer.add_sprite("bath_towel.png", {63.6, 398.42});
  Sprite* shop = layer.add_sprite("shop.png", kSoapHome);  // the soap
  // A child of the soap, so the lather follows it through every drag, and its position is relative
  // to the soap.
  Particles* soap_lather = shop->add<Particles>({39.6, 20.73}, {.z = -1, .visible = false},
                                                "soapBubbles_new.plist", kEndless);
  // The anchor's x of 1 puts the right edge at the sprite's position. As move_shower() sets that
  // position from the finger, the shower extends to the left of it.
  Sprite* Shower_use =
      layer.add_sprite("Shower_use.png", kShowerHome, {.anchor = {1, 0.9}, .visible = false});
  Particles* shower_spray =
      Shower_use->add<Particles>({600, 946.48}, kHidden, "Shower.plist", kEndless);
  // The towel in the hand is a sprite of its own, hidden at first, while bath_towel shows it on
  // the panel.
  Sprite* bath_towel_use = layer.add_sprite("bath_towel use.png", kTowelHome, kHidden);

  Meter progress = Meter::upright(layer, {744, 697.69});
  // Stays hidden until end_particle() lets it appear after the drying.
  Sprite* next_btn =
      layer.add_sprite("next_btn.png", {245, 941}, {.z = 10, .scale = 0.5, .visible = false});
  // Never shown: move_shower() uses it to measure the box that the water reaches, and sets its
  // scale to 1.1 before doing so.
  Sprite* probe =
      layer.add_sprite("CloseNormal.png", {526.42, 96}, {.scale = 0.7, .visible = false});
};

// The hint hand's ways.
inline constexpr HintPath kShowerToBaby{{45.6, 718.42}, {375.2, 466.54}};
// Both ends are positions in the scene already, so on_baby() must not be applied to them.
inline constexpr HintPath kSoapToBaby{{26.4, 575.1}, {387.2, 450.31}};
inline constexpr HintPath kTowelToBaby{{37.2, 379.49}, {419.6, 454.82}};

}  // namespace quillobar::baby_bath

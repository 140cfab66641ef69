/*
 * Sets up the scene of the mommy_care view: places, pictures and the ways of the hint hand.
 * Creating a Layout with a layer adds the nodes as its members are initialised, one after the
 * other, so their order is part of the scene. mommy_care_view passes itself as that layer, and its
 * tasks then work on the nodes by name. The parts of the salad and juice close-ups start at scale
 * 0 on the bowl or the glass, and grow from there to places of their own. Arrays of loose fruit
 * and of order pictures are indexed by Fruit.
 */
#pragma once

#include "activities/common/meter.h"
#include "activities/common/tool.h"
#include "activities/mother/mommy_care/fruit.h"
#include "engine/scene/label.h"

namespace quillobar::mommy_care {

inline constexpr Vec2 kBowl{300.4, 371.4};
// Three things must agree on this place: where the glass stands, where the juice's parts wait, and
// where they shrink to at the end.
inline constexpr Vec2 kGlassHome{516, 435.4};
inline constexpr Vec2 kHeadphonesHome{700.8, 386.7};
inline constexpr Vec2 kBoard{496.8, 373.2};
inline constexpr Vec2 kJugHome{202.8, 303.8};
// Water and juice share this foot, so that one can fade into the other without a jump.
inline constexpr Vec2 kJarBottom{421.2, 303.8};

inline constexpr std::array<Vec2, 3> kCreamSpots{{{366, 316.4}, {348, 446.2}, {370.8, 582.3}}};

/// Where a fruit's two pieces lie in the bowl on the table.
using TwoPlaces = std::array<Vec2, 2>;
inline constexpr TwoPlaces kCucumberInBowl{{{223.2, 409.8}, {279.6, 393.6}}};
inline constexpr TwoPlaces kBananaInBowl{{{262.8, 419.7}, {297.6, 418.8}}};
inline constexpr TwoPlaces kOthersInBowl{{{337.2, 392.7}, {282, 386.4}}};

/// The pictures of each fruit's pieces.
inline constexpr std::array<std::string_view, 5> kPieceImages{
    "mango_%d.png", "strawberry_%d.png", "banana_%d.png", "cucumber_%d.png", "apple_%d.png"};

/// What the mother is fed of one fruit.
struct Serving {
  // open_feeding() looks for this in the salad's order to decide whether the pieces are shown.
  Fruit fruit;
  std::array<Sprite*, 2> pieces;
};

// The fruit is the index into kPieceImages, so it must be one of kMango to kApple, 0 to 4; there
// are no pieces for kGrapes. The pieces stay hidden until feeding begins.
inline Serving add_serving(Node& layer, Fruit fruit, const TwoPlaces& places, float scale) {
  return {fruit,
          add_sprites(layer, kPieceImages[fruit], places, {.scale = scale, .visible = false})};
}

/// The parts of a close-up wait at scale 0, on the thing that they will grow out of.
inline constexpr Look kParked{.scale = 0};

// The count can't be deduced from the arguments, so the caller names it, as in add_parked<5>. All
// the sprites start on the same spot; a CloseUp later sends each to the position with the same
// index.
template <std::size_t Count>
std::array<Sprite*, Count> add_parked(Node& layer, std::string_view image, Vec2 position) {
  std::array<Vec2, Count> positions;
  positions.fill(position);
  return add_sprites(layer, image, positions, kParked);
}

// An order of three fruits has two gaps, hence two signs. They start on top of each other and part
// when the close-up grows.
inline std::array<Label*, 2> add_plus_signs(Node& layer, Vec2 position, int size) {
  const TextStyle style{.font = kLabelFont, .size = size, .colour = {0, 0, 0}};
  return {layer.add<Label>(position, kParked, "+", style),
          layer.add<Label>(position, kParked, "+", style)};
}

/// The nodes of the scene, added in this order.
struct Layout {
  // Must stay the first member: the initialisers below use it, and members are initialised in the
  // order of their declaration. For the same reason a parent such as juice_glass, leg_view or jug
  // has to come before its children.
  Node& layer;

  Sprite* background = layer.add_sprite("mommy_care_bg.png", kCentre);
  Sprite* eye_white = layer.add_sprite("bag_view_eyewhite.png", {285.2, 719.3}, {.scale = 0.24});
  Sprite* eye_ball = layer.add_sprite("bag_view_eye.png", {284, 718.4}, {.scale = 0.23});
  Sprite* mother = layer.add_sprite("mommy_care_char_main.png", {348.8, 466});
  Sprite* eye_lash = layer.add_sprite("bag_view_eyelesh.png", {284, 720.2}, {.scale = 0.22});
  Sprite* hair = layer.add_sprite("bag_view_hair.png", {341.6, 458.8});

  // The table, with a thing for each task
  Sprite* table = layer.add_sprite("mommy_care_tabel.png", {384, 190});
  Sprite* cream_tube = layer.add_sprite("foot_cream.png", {84, 404.7});
  Sprite* bowl_back = layer.add_sprite("bowl_b.png", {300.4, 388.5});
  // Added after the bowl's back and before its front, so the pieces lie inside. This row doesn't
  // follow the order of Fruit: the cucumber is first here, but kCucumber is 3. Find a serving by
  // its fruit, not by its index.
  std::array<Serving, 5> bowl_pieces{add_serving(layer, kCucumber, kCucumberInBowl, 1),
                                     add_serving(layer, kBanana, kBananaInBowl, 1),
                                     add_serving(layer, kStrawberry, kOthersInBowl, 0.8),
                                     add_serving(layer, kApple, kOthersInBowl, 0.8),
                                     add_serving(layer, kMango, kOthersInBowl, 0.7)};
  Sprite* bowl_front = layer.add_sprite("bowl_f.png", kBowl);
  Sprite* juice_glass = layer.add_sprite("jusi_glass.png", kGlassHome);
  // As a child it travels with the glass, and its position counts from the glass, not from the
  // screen.
  Sprite* glass_juice = juice_glass->add_sprite("juice_in_glass.png", {70.8, 24.3},
                                                {.anchor = {0.6, 0.1}, .visible = false});
  Sprite* headphone_thumb = layer.add_sprite("mommy_care_headphone_thumb.png", kHeadphonesHome);
  // Stays hidden until the music plays, but its box is what the carried headphones have to meet.
  Sprite* headphone_worn =
      layer.add_sprite("mommy_care_headphone_use.png", {375.6, 534.5}, kHidden);
  Sprite* dim_overlay = layer.add_sprite("trans_bg.png", kCentre, kHidden);

  // The leg's close-up
  Layer* leg_view = layer.add<Layer>({0, 0}, kParked);
  // The leg's parts are children of leg_view, so scaling that one layer opens and shuts them all.
  // The other two close-ups have no such parent, and their parts are grown one by one.
  Sprite* leg_bg = leg_view->add_sprite("leg_bg.png", kCentre);
  Sprite* leg = leg_view->add_sprite("leg.png", kCentre);
  std::array<Sprite*, 3> cream_spots = add_sprites(*leg_view, "leg_part.png", kCreamSpots, kHidden);
  Sprite* cream_probe = layer.add_sprite("CloseNormal.png", {0, 0}, kHidden);
  // Waits off the stage: x is 573.6 + 900, the hand's rest plus the way by which it leaves again
  // in end_cream().
  Sprite* cream_hand = leg_view->add_sprite("Handpuppy.png", {1473.6, 249.7}, kHidden);
  ProgressBar* cream_progress = Meter::wide(*leg_view, {382.8, 816.7}).bar;

  // The salad's close-up
  Sprite* board_target = layer.add_sprite("CloseNormal.png", kBoard, kHidden);
  Sprite* salad_bg = layer.add_sprite("food_bg.png", kBowl, kParked);
  Sprite* salad_bowl_back = layer.add_sprite("bowl_b.png", kBowl, kParked);
  std::array<Sprite*, 5> salad_fruits = add_parked<5>(layer, "fruit_use_%d.png", kBowl);
  std::array<Sprite*, 5> salad_orders = add_parked<5>(layer, "fruit_popup_%d.png", kBowl);
  std::array<Label*, 2> salad_plus = add_plus_signs(layer, kBowl, 40);
  Sprite* plate = layer.add_sprite("Plate.png", kBowl, {.z = 5, .scale = 0});
  Sprite* salad_bowl_front = layer.add_sprite("bowl_f.png", kBowl, kParked);
  // One layer above the plate's 5, so the knife passes over it.
  Sprite* knife = layer.add_sprite("knife_panel.png", kBowl, {.z = 6, .scale = 0});

  // The juice's close-up
  Sprite* juice_bg = layer.add_sprite("jag_bg.png", kGlassHome, kParked);
  std::array<Label*, 2> juice_plus = add_plus_signs(layer, kGlassHome, 60);
  Sprite* jar_stand = layer.add_sprite("jar_stand.png", kGlassHome, kParked);
  Sprite* jar_glass = layer.add_sprite("jar_glass.png", kGlassHome, kParked);
  std::array<Sprite*, 6> jar_buttons = add_parked<6>(layer, "jag_button.png", kGlassHome);
  // Six fruits for six buttons, with the grapes as the last.
  std::array<Sprite*, 6> juice_fruits = add_parked<6>(layer, "fruit_use_%d.png", kGlassHome);
  Sprite* jar = layer.add_sprite("jar.png", kGlassHome, kParked);
  // Turned by -60 while off; switch_mixer_on() sets it upright.
  Sprite* mixer_button =
      layer.add_sprite("mixer-btn.png", kGlassHome, {.scale = 0, .rotation = -60});
  Sprite* jar_cap = layer.add_sprite("jar_cap.png", kGlassHome, kParked);
  Sprite* jug_panel = layer.add_sprite("jar_panel.png", kGlassHome, kParked);
  // The jug in use is a second picture, hidden at the place to which jug_panel grows. After
  // pouring, the one vanishes there and the other appears.
  Sprite* jug = layer.add_sprite("jar_use.png", kJugHome, kHidden);
  Sprite* jug_water = jug->add_sprite("juice_jar_water.png", {3.6, 15.3}, kHidden);
  std::array<Sprite*, 5> juice_orders = add_parked<5>(layer, "fruit_popup_%d.png", kGlassHome);
  // The anchor is a tenth up from the bottom, so growing from scale 0 to 1 looks like water rising
  // in the jar.
  Sprite* jar_water =
      layer.add_sprite("jag_water.png", kJarBottom, {.scale = 0, .anchor = {0.5, 0.1}});
  // Already at full size but transparent: mixing changes its opacity, and no growth is to be seen.
  Sprite* jar_juice =
      layer.add_sprite("jag_jucie.png", kJarBottom, {.anchor = {0.5, 0.1}, .opacity = 0});
};

// The hint hand's ways.
inline constexpr HintPath kJugToJar{{147.6, 266.8}, {373.2, 423.7}};
inline constexpr HintPath kGlassToMouth{{468, 384}, {224.4, 660.7}};
inline constexpr HintPath kHeadphonesToBelly{{620.4, 347.9}, {325.2, 519.2}};

}  // namespace quillobar::mommy_care

#pragma once

#include "activities/common/tool.h"
#include "engine/scene/label.h"

namespace quillobar::check_up {

inline constexpr Vec2 kCapHome{75.6, 809.46};
inline constexpr Vec2 kThermometerHome{105.6, 659.83};
inline constexpr Vec2 kStethoscopeHome{88.8, 515.61};
inline constexpr Vec2 kTapeHome{80.4, 369.58};
inline constexpr Vec2 kCuffHome{90, 203.72};
inline constexpr Vec2 kGelHome{751.2, 604.85};
inline constexpr Vec2 kScannerHome{709.2, 709.41};
inline constexpr Vec2 kScannerOnBelly{406.8, 146.93};

inline constexpr float kThermometerScale = 0.7;
inline constexpr Size kReadingBox{300, 200};
inline constexpr Vec2 kDegreeAt{435, -35};  // in the thermometer
/// The unit's text starts at the top left of its box, and the temperature ends there.
inline constexpr Vec2 kTemperatureEnd = kDegreeAt + Vec2{-kReadingBox.x / 2, kReadingBox.y / 2};

/// Adds what an instrument has measured: white, and transparent until its time comes.
inline Label* add_reading(Node& parent, std::string_view text, int size, Vec2 position, int z = 0,
                          std::optional<Size> box = kReadingBox) {
  return parent.add<Label>(position, {.z = z, .opacity = 0}, text,
                           TextStyle{.font = kLabelFont, .size = size, .box = box});
}

/// Places a label without a box, which is as wide as its text, so that the text ends at
/// `top_right`.
inline void end_at(Label& label, Vec2 top_right) {
  label.set_position(top_right - label.size() * 0.5);
}

/// The temperature grows to the left as it gains digits, so that it never runs into its unit.
inline Label* add_temperature(Node& thermometer) {
  Label* number = add_reading(thermometer, "0", 35, {}, thermometer.z() + 1, std::nullopt);
  end_at(*number, kTemperatureEnd);
  return number;
}

/// The nodes of the scene, added in this order.
struct Layout {
  Node& layer;

  // The room
  Sprite* background = layer.add_sprite("mommy_check_up_bg.png", kCentre);
  Sprite* tool_panel = layer.add_sprite("mommy_tool_panel.png", {123.6, 500.28});
  Sprite* chair = layer.add_sprite("chair.png", {425.6, 411.04});
  Sprite* side_panel = layer.add_sprite("mommy_check_uppanel.png", {693.6, 609.35});
  Sprite* monitor = layer.add_sprite("Screen.png", {616.8, 893.3});
  Sprite* scan_view = layer.add_sprite("Baby-Dark-View.png", {604.8, 889.69}, kHidden);

  // The mother
  Sprite* eye_white =
      layer.add_sprite("mommy_check_up_eyewhite.png", {401.2, 693.18}, {.scale = 0.45});
  Sprite* eye_ball = layer.add_sprite("mommy_check_up_eye.png", {403.6, 689.58}, {.scale = 0.45});
  Sprite* mother = layer.add_sprite("mommy_check_up_cha.png", {427.6, 439.89});
  Sprite* eye_lash =
      layer.add_sprite("mommy_check_up_eyelash.png", {401.2, 692.28}, {.scale = 0.42});
  Sprite* hair = layer.add_sprite("mommy_check_up_hair.png", {427.6, 439.89});
  Sprite* cap_icon = layer.add_sprite("mommy_check_up_cap.png", kCapHome);
  Sprite* cap_worn = layer.add_sprite("Cap-Use.png", {426, 457.01}, kHidden);
  Sprite* gown_worn = layer.add_sprite("Cloth-Use.png", {399.6, 462.42}, kHidden);

  // The instruments on their shelves
  Sprite* thermometer_panel = layer.add_sprite("thermometer_thumb.png", kThermometerHome);
  Sprite* stethoscope_panel = layer.add_sprite("Stethoscope_Penal.png", kStethoscopeHome);
  Sprite* tape_panel = layer.add_sprite("Measure-Tap_Penal.png", kTapeHome);
  Sprite* bp_panel = layer.add_sprite("BP-tool-Penal.png", kCuffHome);
  Sprite* scan_panel = layer.add_sprite("Tool-on-Penal.png", kScannerHome);

  // The instruments in use
  Sprite* scanner = layer.add_sprite("Tools-Use.png", kScannerHome, kHidden);
  Sprite* belly_gel = layer.add_sprite("Gel-1-_Use.png", {406.8, 314.59}, {.opacity = 0});
  Sprite* gel_bottle = layer.add_sprite("Gel-on-Table.png", kGelHome);
  Sprite* thermometer = layer.add_sprite("Thermo-Meter_Use.png", kThermometerHome,
                                         {.scale = kThermometerScale, .visible = false});
  Label* temperature_label = add_temperature(*thermometer);
  Label* degree_label = add_reading(*thermometer, "°C", 40, kDegreeAt, thermometer->z() + 1);
  Sprite* stethoscope = layer.add_sprite("Stethoscope_Use.png", kStethoscopeHome, kHidden);
  Sprite* vertical_tape = layer.add_sprite("vertical_1.png", kTapeHome, kHidden);
  Sprite* horizontal_tape = layer.add_sprite("horizontal_1.png", kTapeHome, kHidden);
  Label* width_label = add_reading(layer, "WIDTH=4.1cm", 30, {658.8, 813.97});
  Label* height_label = add_reading(layer, "HEIGHT=4.5cm", 29, {656.4, 812.17});
  Sprite* bp_tool = layer.add_sprite("1-BP-Tool-Use-Norma.png", kCuffHome, kHidden);
  Sprite* probe =
      layer.add_sprite("CloseNormal.png", {526.42, 96}, {.scale = 0.7, .visible = false});
};

// The hint hand's ways. A task sets the next task's path as it ends.
inline constexpr HintPath kCapToHead{{33.6, 800.45}, {330, 768.9}};
inline constexpr HintPath kThermometerToMouth{{74.4, 640}, {344.4, 603.94}};
inline constexpr HintPath kStethoscopeToChest{{49.2, 492.17}, {378, 475.94}};
inline constexpr HintPath kTapeBelowBelly{{51.6, 351.55}, {278.4, 202.82}};
inline constexpr HintPath kTapeBesideBelly{{44.4, 346.14}, {231.6, 279.44}};
inline constexpr HintPath kCuffToArm{{51.6, 180.28}, {518.4, 360.56}};
inline constexpr HintPath kGelToBelly{{679.2, 593.13}, {339.6, 290.25}};
inline constexpr HintPath kScannerToBelly{{644.4, 693.18}, {345.6, 163.16}};
inline constexpr HintPath kStrokeUpBelly{{355.2, 150.54}, {346.8, 292.96}};

}  // namespace quillobar::check_up
